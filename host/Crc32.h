#pragma once
// The standard CRC-32 (IEEE 802.3, as in zip and PNG), used to recognise saves
// damaged on disk.
#include <cstdint>
#include <string_view>

namespace host {

std::uint32_t Crc32(std::string_view bytes);

}  // namespace host
