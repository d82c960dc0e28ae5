#pragma once
// Saves in the browser's local storage: the save under one key, the previous
// document under a backup key, an unusable save kept aside under a third. Every
// storage call can be refused (private mode, quota, storage switched off); the
// game then runs on and the page tells the player that progress is not kept.
#include <optional>
#include <string>

#include "host/SaveStore.h"

namespace web {

class BrowserSaveBackend : public host::SaveBackend {
public:
    static constexpr const char* kSaveKey = "emberwaste.save";
    static constexpr const char* kBackupKey = "emberwaste.save.backup";
    static constexpr const char* kBrokenKey = "emberwaste.save.broken";

    BrowserSaveBackend();

    std::optional<std::string> Read() override;
    bool Write(const std::string& document) override;
    std::optional<std::string> ReadBackup() override;
    // The save under the save key did not load: the next write must not make it
    // the backup.
    void KeepBackupOnNextWrite() override { keepBackup_ = true; }
    void KeepAside(const std::string& document) override;
    std::string Describe() const override;

    // A new game: the save becomes the backup and no save is left, so the next start
    // is a fresh one and the game left behind can still be restored. False when the
    // storage refused it.
    bool StartOver();

    // Whether the storage can be used at all, and whether the last write went through.
    bool available() const { return available_; }
    bool lastWriteOk() const { return lastWriteOk_; }
    // How many saves the storage has taken, so the page can say when one landed.
    unsigned writesTaken() const { return writesTaken_; }

private:
    unsigned writesTaken_ = 0;
    bool available_;
    bool lastWriteOk_ = true;
    bool keepBackup_ = false;
};

}  // namespace web
