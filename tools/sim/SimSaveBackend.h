#pragma once
// Where the simulator's saves come from and go to: read from the --load file,
// written to the --save file (or back to the --load file when no --save is given).
// Once this run has written a save, reading gives that save, so that `save` then
// `load` in one script round-trips.
#include <memory>
#include <string>

#include "host/FileSaveBackend.h"

namespace sim {

class SimSaveBackend : public host::SaveBackend {
public:
    // Either path may be empty; with both empty, nothing is read and writes fail.
    SimSaveBackend(const std::string& loadPath, const std::string& savePath);

    std::optional<std::string> Read() override;
    bool Write(const std::string& document) override;
    // The backup of the file that Read reads.
    std::optional<std::string> ReadBackup() override;
    // The file written to keeps its backup on the next write when it is the file
    // that was read (a broken save there must not become its backup).
    void KeepBackupOnNextWrite() override;
    void KeepAside(const std::string& document) override;
    std::string Describe() const override;

private:
    std::unique_ptr<host::FileSaveBackend> from_, to_;
    bool written_ = false;
};

}  // namespace sim
