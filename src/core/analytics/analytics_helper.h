#pragma once

// Analytics events and the learner's identity, handed to the platform, which passes them to the outside services.
// Nothing is reported back. UI thread.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zorvic::AnalyticsHelper {

// In order; a key may occur twice.
using Attributes = std::vector<std::pair<std::string, std::string>>;

enum class ExponeaProductType {
    NewContent = 0,
    Books = 1,
    Dialogues = 2,
    Crossword = 3,
    Duel = 4,
    TranslateDay = 5,
    PhraseBattle = 6,
    SpellingGame = 7,
    WordComposing = 8,
    Mailing = 9,
    Plan = 10,
    Podcasts = 11,
    Grammar = 12,
    AudioExercises = 13,
    GrammarTrainer = 14,
    Translations = 15,
    VideoExercises = 16,
    Tests = 17,
    YesNoGame = 18,
    Dictionary = 19,
    DictionaryAddWord = 20,
    DictionaryAddPhrase = 21,
    Trainings = 22,
};

struct ProductInfo {
    std::string productId;
    std::string exercise;
};

// Empty for a value outside the list.
ProductInfo getProductInfo(ExponeaProductType type);

void setCurrentUserID();
// Sends the session start; the platform sets the services up.
void initAnalyticsSDKs();
void sendSessionStartEvent();
// Also sends the tracking report.
void identifyExponeaCustomer(const std::string& customerId);
void trackRegistrationEvent(const std::string& userId);
void trackLoginEvent(const std::string& userId);

// A bare name on the generic channel.
void sendEvent(const std::string& name);
// These two put the standard attributes first. The first is silent while this version is under a store's review.
void sendExponeaEvent(const std::string& name, const Attributes& attributes = {});
void sendAmplitudeEvent(const std::string& name, const Attributes& attributes = {});

void sendExponeaEventPageVisit(ExponeaProductType type);
void sendExponeaExperimentNamedPlanTodayAndTomorrowTaskFinished(ExponeaProductType type);
// Sent unless the service says that this use is no activation.
void sendExponeaEventActivation(ExponeaProductType type);
// Asks the service; the callback runs unless it answers with a plain no.
void sendToServer(const std::string& productId, const std::string& exercise, const std::string& isActivate,
                  const std::function<void()>& callback);

void sendOnboardingPageViewEvent(const std::string& screen, const std::string& phrase = {});
void sendOnboardingClickEvent(const std::string& screen, const std::string& action, const std::string& phrase = {});

}  // namespace zorvic::AnalyticsHelper
