#pragma once

// Plain text out of the service's HTML fragments. Any thread.

#include <string>
#include <string_view>

namespace zorvic::ZorvicStringUtils {

// <br>, <br/> and <br /> become line breaks.
std::string replaceBrTagsWithSlashN(std::string_view text);
// Line breaks survive and every other tag goes.
std::string getStringWithoutTags(std::string_view text);
// Decodes the entities that the service uses; any other stays as it is. "&nbsp;" gives a plain space.
std::string escapeHtmlEntities(std::string_view text);

}  // namespace zorvic::ZorvicStringUtils

namespace zorvic::Utils {

// Without what stands in angle brackets, nested ones too, and without the first "&nbsp;".
std::string clearHtmlTags(std::string_view text);

}  // namespace zorvic::Utils
