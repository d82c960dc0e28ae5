/*
 * Puts two file backends, a source and a target, behind one save interface. Reads, backups and
 * documents kept aside go to the source until the first successful write, then to the target.
 */
#include "tools/sim/SimSaveBackend.h"

namespace sim {

SimSaveBackend::SimSaveBackend(const std::string& loadPath, const std::string& savePath) {
    if (!loadPath.empty()) from_ = std::make_unique<host::FileSaveBackend>(loadPath);
    const std::string& target = savePath.empty() ? loadPath : savePath;
    if (!target.empty()) to_ = std::make_unique<host::FileSaveBackend>(target);
}

std::optional<std::string> SimSaveBackend::Read() {
    if (written_) return to_->Read();
    if (from_) return from_->Read();
    return std::nullopt;
}

bool SimSaveBackend::Write(const std::string& document) {
    // written_ is set only after a successful write, so a failed one leaves reads on the source.
    // It also implies that to_ exists, which is why the other methods use to_ unchecked once it is
    // set.
    if (!to_ || !to_->Write(document)) return false;
    written_ = true;
    return true;
}

std::optional<std::string> SimSaveBackend::ReadBackup() {
    if (written_) return to_->ReadBackup();
    if (from_) return from_->ReadBackup();
    return std::nullopt;
}

void SimSaveBackend::KeepBackupOnNextWrite() {
    if (to_ && (written_ || (from_ && from_->path() == to_->path()))) to_->KeepBackupOnNextWrite();
}

void SimSaveBackend::KeepAside(const std::string& document) {
    // A broken save is kept beside the file it was read from.
    if (written_)
        to_->KeepAside(document);
    else if (from_)
        from_->KeepAside(document);
}

std::string SimSaveBackend::Describe() const {
    return to_ ? to_->Describe() : "nowhere";
}

}  // namespace sim
