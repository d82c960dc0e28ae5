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
    // While set, a save is kept here to be written by WritePending: storing some
    // 50 KB takes tens of ms on a slow phone, too long for the frame that made it.
    // Any other write, and StartOver, writes a waiting save first, so that the
    // newer document is the one left and the older one becomes its backup.
    void SetWriteLater(bool later) { writeLater_ = later; }
    bool hasPending() const { return !pending_.empty(); }
    // Writes the waiting save: 1 when it landed, 0 when the storage refused it, -1
    // when none was waiting.
    int WritePending();

private:
    bool WriteNow(const std::string& document);

    std::string pending_;  // a save document is never empty
    bool writeLater_ = false;
    bool available_;
    bool lastWriteOk_ = true;
    bool keepBackup_ = false;
};

}  // namespace web
