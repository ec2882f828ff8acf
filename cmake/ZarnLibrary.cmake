# The compute layer as a library for other programs: the static library
# libzarn.a with its one public header <zarn/zarn.h>, installed with a CMake
# package so that another project can write
#
#   find_package(zarn REQUIRED)
#   target_link_libraries(app PRIVATE zarn::zarn)
#
# The library holds no window system and no ncurses.

include(CMakePackageConfigHelpers)

set(ZARN_LIBRARY_HEADER_DIR ${PROJECT_SOURCE_DIR}/engine/include)

# The layers whose sources make up the library, built once more as one
# archive that holds them all.
set(ZARN_LIBRARY_FOLDERS base compute validators calculators engine)
set(ZARN_LIBRARY_EXTRA_SOURCES)

set(ZARN_LIBRARY_SOURCES)
foreach(folder IN LISTS ZARN_LIBRARY_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND ZARN_LIBRARY_SOURCES ${folder_sources})
endforeach()
foreach(file IN LISTS ZARN_LIBRARY_EXTRA_SOURCES)
  list(APPEND ZARN_LIBRARY_SOURCES ${PROJECT_SOURCE_DIR}/${file})
endforeach()

add_library(zarn_library STATIC ${ZARN_LIBRARY_SOURCES})
add_library(zarn::zarn ALIAS zarn_library)
set_target_properties(zarn_library PROPERTIES
  OUTPUT_NAME zarn
  EXPORT_NAME zarn
  # Other programs may link it into a shared library of theirs.
  POSITION_INDEPENDENT_CODE ON)
target_include_directories(zarn_library
  PUBLIC
    $<BUILD_INTERFACE:${ZARN_LIBRARY_HEADER_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
  PRIVATE
    ${PROJECT_SOURCE_DIR})
# The public header needs C++17; the sources are built as C++20 all the same.
target_compile_features(zarn_library PUBLIC cxx_std_17)
target_compile_definitions(zarn_library PRIVATE
  ZARN_VERSION="${PROJECT_VERSION}"
  ZARN_DATADIR="${CMAKE_INSTALL_FULL_DATADIR}/zarn")

# The engine layer implements the public header, and the command line uses
# it. Its result types are those the computations give, so every layer sees
# them.
target_include_directories(zarn_base PUBLIC ${ZARN_LIBRARY_HEADER_DIR})
target_compile_definitions(zarn_engine PRIVATE ZARN_DATADIR="${CMAKE_INSTALL_FULL_DATADIR}/zarn")

set(ZARN_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zarn)
set(ZARN_PACKAGE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zarn)
install(TARGETS zarn_library EXPORT zarnTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${ZARN_LIBRARY_HEADER_DIR}/zarn/zarn.h ${ZARN_LIBRARY_HEADER_DIR}/zarn/licence.h
  ${ZARN_LIBRARY_HEADER_DIR}/zarn/outcome.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zarn)
install(EXPORT zarnTargets NAMESPACE zarn:: DESTINATION ${ZARN_PACKAGE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zarnConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/zarnConfig.cmake
  INSTALL_DESTINATION ${ZARN_PACKAGE_DIR}
  PATH_VARS ZARN_PACKAGE_DATA_DIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/zarnConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/zarnConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/zarnConfigVersion.cmake
  DESTINATION ${ZARN_PACKAGE_DIR})
