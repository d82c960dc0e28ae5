#include "web/BrowserSaveBackend.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// A write and a removal of a scratch key: reading alone succeeds in some modes that
// then refuse every write.
// clang-format off
EM_JS(int, ew_storage_probe, (), {
    try {
        var key = "emberwaste.probe";
        window.localStorage.setItem(key, "1");
        window.localStorage.removeItem(key);
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

// The stored text in memory from malloc (the caller frees it), or 0 when there is none.
// clang-format off
EM_JS(char*, ew_storage_get, (const char* key), {
    try {
        var value = window.localStorage.getItem(UTF8ToString(key));
        if (value === null) return 0;
        var size = lengthBytesUTF8(value) + 1;
        var ptr = _malloc(size);
        if (!ptr) return 0;
        stringToUTF8(value, ptr, size);
        return ptr;
    } catch (e) {
        return 0;
    }
});
// clang-format on

// Writes value under key. With a backupKey, first copies what key held, if anything
// else, there; a backup that cannot be written does not stop the write. The texts
// stay in the page: the save (some 44 KB) is not read back into the module to be
// compared there.
// clang-format off
EM_JS(int, ew_storage_set, (const char* key, const char* value, const char* backupKey), {
    try {
        var storage = window.localStorage;
        var name = UTF8ToString(key);
        var next = UTF8ToString(value);
        if (backupKey) {
            try {
                var previous = storage.getItem(name);
                if (previous !== null && previous !== next) storage.setItem(UTF8ToString(backupKey), previous);
            } catch (e) {
            }
        }
        storage.setItem(name, next);
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

// clang-format off
EM_JS(int, ew_storage_remove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

std::optional<std::string> Get(const char* key) {
    char* raw = ew_storage_get(key);
    if (!raw) return std::nullopt;
    std::string text(raw);
    std::free(raw);
    return text;
}

}  // namespace

namespace web {

BrowserSaveBackend::BrowserSaveBackend() : available_(ew_storage_probe() != 0) {}

std::optional<std::string> BrowserSaveBackend::Read() {
    if (!available_) return std::nullopt;
    return Get(kSaveKey);
}

bool BrowserSaveBackend::Write(const std::string& document) {
    if (writeLater_ && available_) {
        pending_ = document;
        return true;
    }
    WritePending();
    return WriteNow(document);
}

int BrowserSaveBackend::WritePending() {
    if (pending_.empty()) return -1;
    const bool ok = WriteNow(pending_);
    pending_.clear();
    return ok ? 1 : 0;
}

bool BrowserSaveBackend::WriteNow(const std::string& document) {
    if (!available_) {
        lastWriteOk_ = false;
        return false;
    }
    // One setItem replaces a key whole, so the save is never half written; the
    // previous one stays under the backup key in case the new one turns out bad.
    // A save that failed to load stays where it is kept aside, never the backup.
    lastWriteOk_ = ew_storage_set(kSaveKey, document.c_str(), keepBackup_ ? nullptr : kBackupKey) != 0;
    if (lastWriteOk_) keepBackup_ = false;
    return lastWriteOk_;
}

std::optional<std::string> BrowserSaveBackend::ReadBackup() {
    if (!available_) return std::nullopt;
    return Get(kBackupKey);
}

bool BrowserSaveBackend::StartOver() {
    if (!available_) return false;
    WritePending();
    std::optional<std::string> current = Get(kSaveKey);
    if (current && !ew_storage_set(kBackupKey, current->c_str(), nullptr)) return false;
    return ew_storage_remove(kSaveKey) != 0;
}

void BrowserSaveBackend::KeepAside(const std::string& document) {
    if (available_) ew_storage_set(kBrokenKey, document.c_str(), nullptr);
}

std::string BrowserSaveBackend::Describe() const {
    return "浏览器本地存储";
}

}  // namespace web
