# Puts a packed skin into a window description as a stored theme: every "@THEME_STREAM@" in
# TEMPLATE becomes the binary value of a theme list item's "ThemeStream" (kind byte 2, the display
# name with its length, the skin's length as eight bytes, the skin's bytes), written as the text
# form's hexadecimal block.
#
#   cmake -DTEMPLATE=Unit1.dfm -DOUTPUT=out.dfm -DSKIN_FILE=aqua.mskn -DSKIN_NAME=Aqua -P theme_stream.cmake
foreach(var TEMPLATE OUTPUT SKIN_FILE SKIN_NAME)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "theme_stream.cmake needs ${var}")
  endif()
endforeach()

# Four bytes, least significant first, as hexadecimal digits.
function(le32_hex value out)
  set(hex "")
  foreach(shift 0 8 16 24)
    math(EXPR byte "(${value} >> ${shift}) & 255" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${byte}" 2 -1 digits)
    string(LENGTH "${digits}" n)
    if(n EQUAL 1)
      set(digits "0${digits}")
    endif()
    string(APPEND hex "${digits}")
  endforeach()
  string(TOUPPER "${hex}" hex)
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

file(READ "${SKIN_FILE}" skin_hex HEX)
string(TOUPPER "${skin_hex}" skin_hex)
string(LENGTH "${skin_hex}" skin_digits)
math(EXPR skin_bytes "${skin_digits} / 2")
if(skin_bytes EQUAL 0)
  message(FATAL_ERROR "theme_stream.cmake: ${SKIN_FILE} is empty")
endif()

string(HEX "${SKIN_NAME}" name_hex)
string(TOUPPER "${name_hex}" name_hex)
string(LENGTH "${SKIN_NAME}" name_bytes)
le32_hex(${name_bytes} name_length_hex)
le32_hex(${skin_bytes} skin_length_hex)
set(value "02${name_length_hex}${name_hex}${skin_length_hex}00000000${skin_hex}")

# The text form's blocks hold 64 digits a line.
string(LENGTH "${value}" total)
set(block "{")
set(pos 0)
while(pos LESS total)
  string(SUBSTRING "${value}" ${pos} 64 line)
  string(APPEND block "\n          ${line}")
  math(EXPR pos "${pos} + 64")
endwhile()
string(APPEND block "}")

file(READ "${TEMPLATE}" text)
string(FIND "${text}" "@THEME_STREAM@" at)
if(at EQUAL -1)
  message(FATAL_ERROR "theme_stream.cmake: ${TEMPLATE} has no @THEME_STREAM@")
endif()
string(REPLACE "@THEME_STREAM@" "${block}" text "${text}")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
