#pragma once
// The content files, compiled into the web build so that the page needs no
// download besides itself.
#include <cstddef>
#include <string>

namespace web {

struct EmbeddedFile {
    const char* name;  // file name in content/, such as "settings.json"
    const char* data;
    std::size_t size;
};

// Every embedded file, ended by an entry with a null name.
const EmbeddedFile* EmbeddedFiles();

// The text of an embedded file; false when there is none by that name.
inline bool EmbeddedText(const std::string& name, std::string* text) {
    for (const EmbeddedFile* f = EmbeddedFiles(); f->name; ++f) {
        if (name == f->name) {
            text->assign(f->data, f->size);
            return true;
        }
    }
    return false;
}

}  // namespace web
