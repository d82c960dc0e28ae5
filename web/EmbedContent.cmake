# Writes OUTPUT: a C++ table of the INPUTS files' names and bytes, without the
# files' line breaks and indentation.
set(body "")
set(table "")
set(index 0)
foreach(path IN LISTS INPUTS)
  get_filename_component(name ${path} NAME)
  # The line breaks and indentation of our JSON are for people: the module goes
  # without them (no string of ours holds a raw line break, which JSON forbids).
  file(READ ${path} text)
  string(REGEX REPLACE "\n[ \t]*" "" text "${text}")
  # A file's opening "notes" are for people too.
  string(REGEX REPLACE "^{\"notes\": *\"[^\"\\]*\", *" "{" text "${text}")
  string(HEX "${text}" hex)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char kFile${index}[] = {${bytes} 0};\n")
  string(APPEND table "    {\"${name}\", reinterpret_cast<const char*>(kFile${index}), ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from content/ at build time.
#include \"web/EmbeddedContent.h\"

namespace web {
namespace {
${body}
const EmbeddedFile kFiles[] = {
${table}    {nullptr, nullptr, 0},
};
}  // namespace

const EmbeddedFile* EmbeddedFiles() { return kFiles; }

}  // namespace web
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
