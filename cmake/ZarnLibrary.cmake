# The compute layer as a library for other programs: the static library
# libzarn.a and the shared library libzarn.so (its SONAME libzarn.so.MAJOR)
# with the public headers <zarn/zarn.h> and <zarn/version.h>, installed with
# a CMake package and a pkg-config file, so that another project can write
#
#   find_package(zarn REQUIRED)
#   target_link_libraries(app PRIVATE zarn::zarn)         # static
#   target_link_libraries(app PRIVATE zarn::zarn_shared)  # shared
#
# or `pkg-config --cflags --libs zarn`. The library holds no window system
# and no ncurses. Both libraries export the public names only: the sources
# are built with hidden visibility, the header marks what it declares
# ZARN_API, and the static archive is one object linked from all of them in
# which every other name was made local.

include(CMakePackageConfigHelpers)

set(ZARN_LIBRARY_HEADER_DIR ${PROJECT_SOURCE_DIR}/engine/include)
# The typed results (outcomes, decoded numbers, verifications, format checks)
# are the compute layer's own: every layer from it up gives them.
set(ZARN_RESULT_HEADER_DIR ${PROJECT_SOURCE_DIR}/compute/include)

# The header's version macros are the project's version.
file(STRINGS ${ZARN_LIBRARY_HEADER_DIR}/zarn/version.h ZARN_VERSION_LINES
     REGEX "^#define ZARN_VERSION_(MAJOR|MINOR|PATCH|STRING) ")
set(ZARN_HEADER_VERSION)
foreach(part MAJOR MINOR PATCH)
  string(REGEX MATCH "ZARN_VERSION_${part} ([0-9]+)" found "${ZARN_VERSION_LINES}")
  list(APPEND ZARN_HEADER_VERSION ${CMAKE_MATCH_1})
endforeach()
list(JOIN ZARN_HEADER_VERSION "." ZARN_HEADER_VERSION)
string(REGEX MATCH "ZARN_VERSION_STRING \"([^\"]*)\"" found "${ZARN_VERSION_LINES}")
if(NOT ZARN_HEADER_VERSION STREQUAL PROJECT_VERSION OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "zarn/version.h says ${ZARN_HEADER_VERSION} (\"${CMAKE_MATCH_1}\"), "
                      "the project is ${PROJECT_VERSION}: set its macros to the project's version")
endif()

# Where an installed copy finds its data files from the directory its shared
# library or its program lies in; installed trees keep these relative
# places wherever they are moved.
file(RELATIVE_PATH ZARN_LIBRARY_TO_DATA ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zarn)
file(RELATIVE_PATH ZARN_PROGRAM_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zarn)
set(ZARN_DATA_PLACES
  ZARN_DATADIR="${CMAKE_INSTALL_FULL_DATADIR}/zarn"
  ZARN_LIBRARY_TO_DATA="${ZARN_LIBRARY_TO_DATA}"
  ZARN_PROGRAM_TO_DATA="${ZARN_PROGRAM_TO_DATA}")

# The layers whose sources make up the library, built once more for it, and
# the code page 437 table of the window system that its text conversion uses.
set(ZARN_LIBRARY_FOLDERS base compute validators calculators engine)
set(ZARN_LIBRARY_EXTRA_SOURCES winsys/platform/Cp437.cpp)

set(ZARN_LIBRARY_SOURCES)
foreach(folder IN LISTS ZARN_LIBRARY_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND ZARN_LIBRARY_SOURCES ${folder_sources})
endforeach()
foreach(file IN LISTS ZARN_LIBRARY_EXTRA_SOURCES)
  list(APPEND ZARN_LIBRARY_SOURCES ${PROJECT_SOURCE_DIR}/${file})
endforeach()
if(NOT ZARN_IMAGE_SUPPORT)
  list(FILTER ZARN_LIBRARY_SOURCES EXCLUDE REGEX "${ZARN_IMAGE_SOURCES_REGEX}")
endif()

# The objects of both libraries, built once.
add_library(zarn_library_objects OBJECT ${ZARN_LIBRARY_SOURCES})
set_target_properties(zarn_library_objects PROPERTIES
  # Other programs may link the static library into a shared library of theirs.
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
target_include_directories(zarn_library_objects PRIVATE ${ZARN_LIBRARY_HEADER_DIR} ${ZARN_RESULT_HEADER_DIR}
                           ${PROJECT_SOURCE_DIR})
target_compile_definitions(zarn_library_objects PRIVATE ${ZARN_DATA_PLACES} ${ZARN_IMAGE_DEFINITION})
# The headers of the image libraries (their libraries are linked below).
target_link_libraries(zarn_library_objects PRIVATE ${ZARN_IMAGE_LIBRARIES})
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Inline variables and the statics of inline functions as weak names
  # rather than GNU unique ones, which stay global: hidden, they are then
  # made local like the rest.
  target_compile_options(zarn_library_objects PRIVATE -fno-gnu-unique)
endif()

# The public header needs C++17; the sources are built as C++20 all the same.
function(zarn_library_target target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME zarn)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${ZARN_LIBRARY_HEADER_DIR}>
    $<BUILD_INTERFACE:${ZARN_RESULT_HEADER_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PUBLIC cxx_std_17)
endfunction()

add_library(zarn_library STATIC $<TARGET_OBJECTS:zarn_library_objects>)
add_library(zarn::zarn ALIAS zarn_library)
zarn_library_target(zarn_library)
set_target_properties(zarn_library PROPERTIES EXPORT_NAME zarn)
target_link_libraries(zarn_library INTERFACE ${CMAKE_DL_LIBS} ${ZARN_IMAGE_LIBRARIES})

# The archive holds one object: every object of the library linked into one
# (ld -r), its hidden names then made local (cmake/LocalizeHidden.cmake says
# which), so that a program linking it sees the public names only and none
# of the library's own can clash with one of the program's.
option(ZARN_LIBRARY_PARTIAL_LINK "Link libzarn.a's objects into one that exports the public names only" ON)
if(ZARN_LIBRARY_PARTIAL_LINK)
  find_program(ZARN_LD NAMES ld ld.bfd REQUIRED)
  if(NOT CMAKE_OBJCOPY)
    find_program(CMAKE_OBJCOPY NAMES objcopy REQUIRED)
  endif()
  if(NOT CMAKE_READELF)
    find_program(CMAKE_READELF NAMES readelf REQUIRED)
  endif()
  set(whole ${CMAKE_CURRENT_BINARY_DIR}/zarn_library_whole.o)
  add_custom_command(TARGET zarn_library POST_BUILD
    COMMAND ${ZARN_LD} -r -o ${whole} $<TARGET_OBJECTS:zarn_library_objects>
    COMMAND ${CMAKE_COMMAND} -DOBJECT=${whole} -DREADELF=${CMAKE_READELF} -DOBJCOPY=${CMAKE_OBJCOPY}
            -P ${CMAKE_CURRENT_LIST_DIR}/LocalizeHidden.cmake
    COMMAND ${CMAKE_COMMAND} -E rm -f $<TARGET_FILE:zarn_library>
    COMMAND ${CMAKE_AR} qc $<TARGET_FILE:zarn_library> ${whole}
    COMMAND ${CMAKE_RANLIB} $<TARGET_FILE:zarn_library>
    COMMAND ${CMAKE_COMMAND} -E rm -f ${whole}
    COMMAND_EXPAND_LISTS
    VERBATIM)
endif()

add_library(zarn_shared SHARED $<TARGET_OBJECTS:zarn_library_objects>)
add_library(zarn::zarn_shared ALIAS zarn_shared)
zarn_library_target(zarn_shared)
set_target_properties(zarn_shared PROPERTIES
  EXPORT_NAME zarn_shared
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR})
target_link_libraries(zarn_shared PRIVATE Threads::Threads ${CMAKE_DL_LIBS} ${ZARN_IMAGE_LIBRARIES})
if(NOT ZARN_SANITIZE AND NOT ZARN_TSAN AND NOT ZARN_FUZZ)
  target_link_options(zarn_shared PRIVATE LINKER:--no-undefined)
endif()

# The engine layer implements the public header, and the command line uses
# it; its result types are those the computations of the compute layer and
# above give.
target_include_directories(zarn_compute PUBLIC ${ZARN_RESULT_HEADER_DIR})
target_include_directories(zarn_engine PUBLIC ${ZARN_LIBRARY_HEADER_DIR})
target_compile_definitions(zarn_engine PRIVATE ${ZARN_DATA_PLACES})

set(ZARN_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zarn)
set(ZARN_PACKAGE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zarn)
install(TARGETS zarn_library zarn_shared EXPORT zarnTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${ZARN_LIBRARY_HEADER_DIR}/zarn/zarn.h ${ZARN_LIBRARY_HEADER_DIR}/zarn/version.h
  ${ZARN_RESULT_HEADER_DIR}/zarn/licence.h ${ZARN_RESULT_HEADER_DIR}/zarn/outcome.h
  ${ZARN_RESULT_HEADER_DIR}/zarn/scan.h
  ${ZARN_RESULT_HEADER_DIR}/zarn/api.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zarn)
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

# zarn.pc names its prefix from where it lies (${pcfiledir}), so that a
# moved installation still gives its own directories.
file(RELATIVE_PATH ZARN_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" ZARN_PC_TO_PREFIX "${ZARN_PC_TO_PREFIX}")
set(ZARN_PC_PREFIX "\${pcfiledir}")
if(ZARN_PC_TO_PREFIX)
  string(APPEND ZARN_PC_PREFIX "/${ZARN_PC_TO_PREFIX}")
endif()
# What the static library needs beside it: libpng and libjpeg by their own
# pkg-config files, zxing-cpp by its library alone (its pkg-config file would
# put its header directory, with names such as Error.h and Result.h, on every
# program's include path).
set(ZARN_PC_REQUIRES_PRIVATE "")
set(ZARN_PC_LIBS_PRIVATE "-ldl -pthread")
if(ZARN_IMAGE_SUPPORT)
  set(ZARN_PC_REQUIRES_PRIVATE "libpng libjpeg")
  get_target_property(zxing_location ZXing::ZXing LOCATION)
  get_filename_component(zxing_dir "${zxing_location}" DIRECTORY)
  set(ZARN_PC_LIBS_PRIVATE "-L${zxing_dir} -lZXing ${ZARN_PC_LIBS_PRIVATE}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/zarn.pc.in ${CMAKE_CURRENT_BINARY_DIR}/zarn.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zarn.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
