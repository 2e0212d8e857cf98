# A scenario table runs one script once per row, each row a test of its own
# with the row's parameters. The first line that is not blank or a comment
# names the columns: `test`, the row's test name, then the parameters the
# script takes; every row gives a word for each column, or a quoted text for
# a value with spaces or none at all ("").
#
#   test           level  timeout
#   level04-clock  04     135
#
# registers scenario/DIR/level04-clock, running the script with
# --param level=04 --param timeout=135.
function(hearthside_scenario_table table script prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(READ ${table} text)
  # A semicolon would split a CMake list: it is kept out of the way, allowed in comments only.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  set(columns)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "#.*" "" line "${line}")
    if(line MATCHES "<semicolon>")
      message(FATAL_ERROR "${table}:${number}: a value cannot hold \";\"")
    endif()
    string(REGEX MATCHALL "\"[^\"]*\"|[^ \t\r\"]+" words "${line}")
    list(LENGTH words count)
    if(count EQUAL 0)
      continue()
    endif()
    if(NOT columns)
      set(columns ${words})
      list(GET columns 0 first)
      if(NOT first STREQUAL "test")
        message(FATAL_ERROR "${table}:${number}: the first column is `test`, the row's test name")
      endif()
      list(LENGTH columns width)
      continue()
    endif()
    if(NOT count EQUAL width)
      message(FATAL_ERROR "${table}:${number}: ${count} words, but the table has ${width} columns")
    endif()
    list(GET words 0 name)
    set(params)
    math(EXPR last "${width} - 1")
    foreach(i RANGE 1 ${last})
      list(GET columns ${i} column)
      list(GET words ${i} value)
      list(APPEND params "${column}=${value}")
    endforeach()
    list(JOIN params " " params)
    hearthside_scenario_test("${prefix}${name}" ${script} "${params}")
  endforeach()
  if(NOT columns)
    message(FATAL_ERROR "${table}: no columns, so no tests")
  endif()
endfunction()
