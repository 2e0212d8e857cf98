# Refuses an include in src/ that names its file by a path of its own, with
# ".." or from the root. Each layer compiles against an include root that
# holds only the folders it may use (CMakeLists.txt), but such a path is
# looked up from the including file's folder, or the root, and so reaches any
# layer: an engine file's "../../level/game_manager.h" would build.
#
#   cmake -DSOURCE_DIR=DIR [-DSTAMP=FILE] -P scripts/check_layer_includes.cmake
#
# checks DIR/src, and touches FILE when every include passes (the build's
# record that the check ran).
set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
file(GLOB_RECURSE files ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(refused)
foreach(file ${files})
  file(STRINGS ${file} candidates REGEX "${include_line}")
  if(NOT candidates MATCHES "\\.\\.|[\"<]/")
    continue()
  endif()
  # Only a file with a suspect include is read line by line, for the numbers.
  file(STRINGS ${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "${include_line}")
      set(path "${CMAKE_MATCH_1}")
      if(path MATCHES "(^|/)\\.\\.(/|$)" OR path MATCHES "^/")
        file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
        list(APPEND refused "${name}:${number}: #include \"${path}\"")
      endif()
    endif()
  endforeach()
endforeach()
if(refused)
  foreach(refusal IN LISTS refused)
    message("${refusal}")
  endforeach()
  message(FATAL_ERROR
    "name an included file from its layer's root (\"platform/core/log.h\", "
    "\"level/game_manager.h\"), with no \"..\" and not from /: a path of its own passes by the "
    "layers' include roots, so an engine file could include the game")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
