#pragma once

#include <filesystem>

namespace assets {

// Writes every picture into folder. Needs a QGuiApplication (text uses fonts).
// Returns false if any could not be written.
bool writePictures(const std::filesystem::path& folder);

}  // namespace assets
