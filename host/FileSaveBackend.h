#pragma once
// Saves in a file, for the native builds (the simulator and tests). A save is
// replaced atomically: the new document goes to `<path>.tmp`, reaches the disk,
// and is then renamed over the save; the previous save stays as `<path>.bak`.
#include <string>

#include "host/SaveStore.h"

namespace host {

class FileSaveBackend : public SaveBackend {
public:
    explicit FileSaveBackend(std::string path);

    std::optional<std::string> Read() override;
    bool Write(const std::string& document) override;
    // Writes the unusable save to `<path>.broken` (or `.broken-2`, ... when taken).
    void KeepAside(const std::string& document) override;
    std::string Describe() const override { return path_; }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace host
