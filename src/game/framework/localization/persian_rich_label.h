#pragma once

#include <string>
#include <string_view>

// Persian for a display that draws from right to left and reads tags.
namespace Quorvel::Localization::PersianRichLabel {

// Joins the letters, and reverses Latin words and numbers so that the display turns them the right way round again.
std::string Fix(std::string_view text);

bool IsFarsi(char32_t character);

}  // namespace Quorvel::Localization::PersianRichLabel
