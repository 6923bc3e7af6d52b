# take_piece(TEXT SEPARATOR PIECE): moves the part of the variable TEXT before the first SEPARATOR
# into the variable PIECE and leaves what follows the separator in TEXT (empty when there is
# none). It works on the text as it stands, never on a CMake list, whose ";" and brackets a path
# may hold.
function(take_piece text separator piece)
  string(FIND "${${text}}" "${separator}" at)
  if(at EQUAL -1)
    set(${piece} "${${text}}" PARENT_SCOPE)
    set(${text} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${${text}}" 0 ${at} first)
  string(LENGTH "${separator}" skip)
  math(EXPR at "${at} + ${skip}")
  string(SUBSTRING "${${text}}" ${at} -1 rest)
  set(${piece} "${first}" PARENT_SCOPE)
  set(${text} "${rest}" PARENT_SCOPE)
endfunction()
