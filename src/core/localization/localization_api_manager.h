#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/api/api_request.h"
#include "core/localization/tr.h"

namespace zorvic {

// The interface texts in the learner's language, from the shipped language files and newer ones of the service.
// English fills the gaps. UI thread; only the language code may be read on any.
class LocalizationAPIManager {
public:
    struct LanguageListElement {
        static constexpr int kPublic = 1;

        std::string code;
        // The version of its texts.
        int updated = 0;
        // Only administrators see a language that is not kPublic.
        int status = 0;
        std::string path = {};
    };

    static LocalizationAPIManager* getInstance();
    // Forgets the learner's choice and starts afresh, in the device's language. The object stays.
    static void deleteInstance();
    // Lists the languages anew and loads the saved one, or the device's.
    void initManager();

    // Told of each key that neither the current language nor English has.
    static void setMissingKeyHandler(std::function<void(const std::string& key)> handler);

    // Empty when the saved language cannot be loaded.
    std::string currentLanguage() const;
    std::string getString(const std::string& key) const;
    // At least three forms.
    std::vector<std::string> getPluralString(const std::string& key) const;

    std::vector<LanguageListElement> getPossibleLanguages() const;
    bool isPossibleLanguage(const std::string& code) const;
    // Saves and loads it. Screens that exist keep their texts; replies that are still to come are outdated.
    void setSelectedLanguage(const std::string& code);
    // Reports the current language to the service, and then refreshes the user.
    void sendSelectedLanguage(OnDone onSuccess, OnError onError) const;

    // Downloads the languages that are missing or have newer texts.
    void requestLanguagesList();
    // Administrators only.
    void requestAddLabel(const std::string& label, const std::string& field, const std::string& value) const;

private:
    using Table = std::unordered_map<std::string, std::string>;
    struct Localization {
        std::string code;
        Table table;
    };

    LocalizationAPIManager();

    const LanguageListElement* findLanguage(const std::string& code) const;
    void addLanguageToListFromPath(const std::string& folder, const std::string& fileName);
    void addLanguageToList(const LanguageListElement& language);
    std::string chooseDefaultLanguage() const;
    void loadLanguage(const std::string& code);
    Localization createLocalization(const std::string& code) const;
    void requestLanguage(const LanguageListElement& language);
    void storeLanguage(LanguageListElement language, const std::string& text);

    mutable std::mutex _languageMutex;
    std::string _currentLanguage;
    Table _currentTable;
    Table _defaultTable;
    std::vector<LanguageListElement> _languages;
};

}  // namespace zorvic
