# Writes a C++ source holding a file's bytes: cmake -DINPUT=f -DOUTPUT=f.cpp -DNAME=symbol -P this.
# The array is NAME, its length NAMESize.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
       "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}.new "// Generated from ${INPUT}.\nextern const unsigned char ${NAME}[] = {\n${bytes}\n};\n"
     "extern const unsigned int ${NAME}Size = ${size};\n")
# Rewritten only when it changes, so that an unchanged catalogue compiles nothing again.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
