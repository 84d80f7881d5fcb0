#pragma once

#include <filesystem>

namespace assets {

// Writes every wave file into folder. Returns false if any could not be written.
bool writeSounds(const std::filesystem::path& folder);

}  // namespace assets
