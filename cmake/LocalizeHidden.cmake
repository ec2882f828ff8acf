# cmake -DOBJECT=whole.o -DREADELF=readelf -DOBJCOPY=objcopy -P LocalizeHidden.cmake
#
# Makes the hidden names of a relocatable object local, so that a program
# linking it sees only the names of default visibility. A weak hidden name
# (an inline function or a template instance, one copy of which the final
# link keeps) stays global when a program could hold the same one, as for
# std::string's members or the public types' inline functions: otherwise
# the link could keep the program's copy and drop ours that the object's
# code still refers to. Weak names of the library's own namespaces (zarn::
# other than the public zarn::v1::, and winsys::) are the library's alone
# and are made local too, as are those of the public classes' workings
# (their Impl types, defined in the library only).
foreach(var OBJECT READELF OBJCOPY)
  if(NOT ${var})
    message(FATAL_ERROR "LocalizeHidden.cmake: ${var} not given")
  endif()
endforeach()

execute_process(COMMAND ${READELF} -sW ${OBJECT} OUTPUT_VARIABLE table RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "LocalizeHidden.cmake: ${READELF} -sW ${OBJECT} failed")
endif()
string(REPLACE ";" "\\;" table "${table}")
string(REPLACE "\n" ";" lines "${table}")

set(names)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ *[0-9]+: +[0-9a-f]+ +[0-9]+ +[A-Z_]+ +([A-Z_]+) +HIDDEN +([A-Z0-9]+) +([^ ]+)$")
    continue()
  endif()
  set(bind ${CMAKE_MATCH_1})
  set(section ${CMAKE_MATCH_2})
  set(name ${CMAKE_MATCH_3})
  if(section STREQUAL "UND")
    continue()
  endif()
  if(bind STREQUAL "WEAK")
    # The mangled name spells out each namespace the first time it names
    # it: 4zarn followed by 2v1 is the public one.
    string(REGEX MATCHALL "4zarn[0-9a-zA-Z_]?[0-9a-zA-Z_]?[0-9a-zA-Z_]?" zarns "${name}")
    set(own FALSE)
    foreach(z IN LISTS zarns)
      if(NOT z STREQUAL "4zarn2v1")
        set(own TRUE)
      endif()
    endforeach()
    if(name MATCHES "6winsys")
      set(own TRUE)
    endif()
    # The workings (Impl) of a public class are defined in the library
    # only, so no program holds their instances: std::unique_ptr<Engine::Impl>'s
    # destructor, when the compiler does not inline it.
    if(name MATCHES "4ImplE")
      set(own TRUE)
    endif()
    if(NOT own)
      continue()
    endif()
  endif()
  list(APPEND names ${name})
endforeach()

list(JOIN names "\n" text)
file(WRITE ${OBJECT}.localize "${text}\n")
execute_process(COMMAND ${OBJCOPY} --localize-symbols=${OBJECT}.localize ${OBJECT} RESULT_VARIABLE status)
file(REMOVE ${OBJECT}.localize)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "LocalizeHidden.cmake: ${OBJCOPY} failed on ${OBJECT}")
endif()
