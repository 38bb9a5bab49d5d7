# cmake -DPNG=<file> -DWIDTH=<w> -DHEIGHT=<h> -P check_png_size.cmake
# Fails unless the PNG's header gives that size (IHDR: width and height, big-endian, at byte 16).
file(READ ${PNG} header HEX OFFSET 16 LIMIT 8)
string(SUBSTRING "${header}" 0 8 width_hex)
string(SUBSTRING "${header}" 8 8 height_hex)
math(EXPR width "0x${width_hex}")
math(EXPR height "0x${height_hex}")
if(NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
  message(FATAL_ERROR "${PNG} is ${width} x ${height}, expected ${WIDTH} x ${HEIGHT}")
endif()
