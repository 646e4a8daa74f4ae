/*
 * Finds texts and styles by id in an XML file, first in a downloaded one if there is one, then in
 * the shipped one. A lookup reads and parses the file anew: getResources checks it, findById walks
 * the elements, and the read overload for the record fills it. A newer file comes in through
 * resFileUrlDownloaded, and storeFile checks it, writes it and points _filePath to it, so that
 * later lookups use it. At the next start initParameters finds it again in the downloads folder.
 */
#include "core/localization/text_strings_manager.h"

#include <tinyxml2.h>

#include "base/files.h"
#include "base/text/replace.h"
#include "core/api/api_request.h"
#include "core/text/colors.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/platform/device.h"
#include "engine/storage/paths.h"

namespace zorvic {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

constexpr const char* kShippedFile = "text_strings/textstrings.xml";

std::string downloadsFolder() {
    return Paths::writable() + "newestTexts/";
}

std::string parseFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    // A name without a slash gives nothing, as does an address that ends in one.
    return slash == path.npos ? "" : path.substr(slash + 1);
}

// The result belongs to the document and is gone with it.
const XMLElement* getResources(XMLDocument& document, const std::string& text) {
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return nullptr;
    return document.FirstChildElement("resources");
}

// The search ends at the first element without an id.
const XMLElement* findById(const XMLElement* resources, const char* kind, const std::string& id) {
    const XMLElement* element = resources ? resources->FirstChildElement(kind) : nullptr;
    for (; element && element->Attribute("id"); element = element->NextSiblingElement(kind)) {
        if (id == element->Attribute("id")) return element;
    }
    return nullptr;
}

// The readers stop at the first thing that is missing, and say whether they got to the end.
bool readNumber(const XMLElement& element, const char* name, float& number) {
    if (!element.Attribute(name)) return false;
    number = element.FloatAttribute(name);
    return true;
}

bool readColor(const XMLElement& element, const char* name, Color& color) {
    if (!element.Attribute(name)) return false;
    color = ZorvicStringUtils::hexColorToColor3B(element.Attribute(name));
    return true;
}

bool read(const XMLElement& element, TextStringsManager::TextString& styled) {
    const XMLElement* child = element.FirstChildElement("string");
    // The text stands in a string child or directly in the element. An empty child is a valid
    // empty text; an empty element without one counts as unfinished.
    const char* text = (child ? child : &element)->GetText();
    if (!text && !child) return false;
    styled.text = text ? text : "";
    // The file spells a line break as a backslash and an n.
    ZorvicStringUtils::replaceEach(styled.text, "\\n", "\n");

    if (!readNumber(element, "size", styled.size) || !readColor(element, "color", styled.color)) return false;
    if (!element.Attribute("fontStyle")) return false;
    const bool isBold = element.Attribute("fontStyle", "bold") != nullptr;
    styled.fontName = isBold ? TextStringsManager::kBoldFont : TextStringsManager::kRegularFont;
    return true;
}

bool read(const XMLElement& element, TextStringsManager::Style& style) {
    if (!readNumber(element, "scale", style.scale)) return false;
    // none is a value of its own here, so that a missing attribute still counts as a gap.
    if (element.Attribute("color_still", "none")) {
        style.noStillColor = true;
    } else if (!readColor(element, "color_still", style.colorStill)) {
        return false;
    }
    return readColor(element, "color_pressed", style.colorPressed);
}

template <class Record>
Record lookUp(const std::string& fileInUse, const char* kind, const std::string& id) {
    // Shared by both passes: if the downloaded element lacks a color, its text and size stay in
    // the record until the shipped element overwrites them. If neither is complete, what was read
    // is returned, and the other fields stay as constructed.
    Record record;
    for (const char* path : {fileInUse.c_str(), kShippedFile}) {
        XMLDocument document;
        const XMLElement* element = findById(getResources(document, Paths::readResource(path).value_or("")), kind, id);
        if (element && read(*element, record)) break;
    }
    return record;
}

}  // namespace

TextStringsManager* TextStringsManager::getInstance() {
    static auto* instance = new TextStringsManager;
    return instance;
}

TextStringsManager::TextStringsManager() {
    initParameters();
}

void TextStringsManager::initParameters() {
    const auto names = files::list(downloadsFolder());
    // storeFile clears the other files out of the folder, so the first match will do.
    const auto xml =
        std::ranges::find_if(names, [](const std::string& name) { return name.find(".xml") != name.npos; });
    _filePath = xml == names.end() ? kShippedFile : downloadsFolder() + *xml;
}

TextStringsManager::TextString TextStringsManager::getTextString(const std::string& id) const {
    return lookUp<TextString>(_filePath, "text", id);
}

TextStringsManager::Style TextStringsManager::getStyle(const std::string& id) const {
    return lookUp<Style>(_filePath, "style", id);
}

void TextStringsManager::resFileUrlDownloaded(const std::string& url) {
    const std::string offered = parseFileName(url);
    // The name serves as the version: a file of the name in use is not fetched again.
    if (offered.empty() || offered == parseFileName(_filePath)) return;
    fetch(ApiRequest::toUrl(url).queued().forAnyAccount(), [this, offered](const HttpResponse& response) {
        if (response.isOk()) storeFile(offered, response.body);
    });
}

void TextStringsManager::storeFile(const std::string& fileName, const std::string& text) {
    if (XMLDocument document; !getResources(document, text)) {
        if (currentUser().isAdmin || currentUser().isTester) {
            Device::showMessageBox("Не получилось распарсить", "TEXT XML ERROR");
        }
        return;
    }
    // If the write fails, the old file stays in use. Old files go only after _filePath has moved
    // on, so that it keeps naming a file that exists.
    if (!files::write(downloadsFolder() + fileName, text)) return;
    _filePath = downloadsFolder() + fileName;
    for (const std::string& name : files::list(downloadsFolder())) {
        if (name != fileName) files::removeTree(downloadsFolder() + name);
    }
}

}  // namespace zorvic
