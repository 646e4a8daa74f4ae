/*
 * Lays out the buttons of one phrase, for its sound, for saving or removing it and for its
 * comments, and carries out their taps. The panel keeps its own copy of the phrase but not whether
 * it is saved: that is asked of dictionary() after each added or deleted signal and on each
 * onEnter. Saving and removal both go through the save button's send, which hands over the
 * callbacks for the request.
 */
#include "features/dictionary/rows/phrase_actions_panel.h"

#include "core/cache/cache_manager.h"
#include "core/media/audio_player.h"
#include "core/platform/native_alert.h"
#include "features/dictionary/rows/save_button.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kCommentsWidth = 270;
constexpr float kCommentsIconHeight = 32;
// The bubble's tail hangs below the line of the text.
constexpr Vec2 kCommentsIconAnchor{0, 0.55f};

}  // namespace

PhraseActionsPanel* PhraseActionsPanel::create(const PhraseInfoPanelStruct& phrase) {
    return createInitialized<PhraseActionsPanel>(phrase);
}

bool PhraseActionsPanel::init(const PhraseInfoPanelStruct& phrase) {
    _phrase = phrase;
    // The signal's argument is ignored: whichever phrase has changed, the panel asks again about
    // its own.
    const auto onChange = [this](const std::string&) { updateAddPhraseButtonStatus(); };
    dictionary()._phrase_added_signal.connect(this, onChange);
    dictionary()._phrase_deleted_signal.connect(this, onChange);

    const SaveButton::Look look = SaveButton::phraseLook();
    const float gap = indent(2);
    Layout* sound = createRowButton(look.side, look.color, "sound_white.png", look.plusHeight);
    place(this, named("phrase_sound", sound), Anchor::BottomLeft, {})->onTap([this] { playAudio(); });

    // The choice is made at the moment of the tap, so the same button follows every change of the
    // dictionary without new callbacks.
    _saveButton = SaveButton::create(look, [this] { isPhraseInDictionary() ? confirmRemoval() : addPhrase(); });
    place(this, named("phrase_save", _saveButton), Anchor::BottomLeft, {rightOf(sound) + gap, 0});

    _commentsArea = named("phrase_comments", Layout::create({dp(kCommentsWidth), look.side}));
    place(this, _commentsArea, Anchor::BottomLeft, {rightOf(_saveButton) + 3 * gap, 0})->onTap([this] {
        openComments();
    });
    // Fills _commentsArea, so the area must be created first. Each part is placed from the right
    // edge of the one before it, which fixes the order of the steps above.
    setCommentsCount(_phrase.get_comments_count());
    setWidth(rightOf(_commentsArea));
    return true;
}

// The signals belong to the dictionary and their callback holds `this`. Without disconnecting, the
// next change would call into a destroyed panel.
PhraseActionsPanel::~PhraseActionsPanel() {
    dictionary()._phrase_added_signal.disconnect(this);
    dictionary()._phrase_deleted_signal.disconnect(this);
}

std::string PhraseActionsPanel::getPostTypeString(PostType type) {
    switch (type) {
        case PostType::Post:
            return "post";
        case PostType::Translate:
            return "translate";
    }
    return {};
}

// Takes its height from the save button, so it can't be called before init has created that.
void PhraseActionsPanel::setWidth(float width) {
    setContentSize({width, _saveButton->getHeight()});
}

bool PhraseActionsPanel::isPhraseInDictionary() const {
    // The English text is the key, not the post. The same phrase from two posts therefore counts
    // as saved in both, and confirmRemoval finds its id by the same text.
    return dictionary().isPhraseInDictionary(_phrase.phrase_en);
}

void PhraseActionsPanel::updateAddPhraseButtonStatus() {
    _saveButton->setSaved(isPhraseInDictionary());
}

void PhraseActionsPanel::setCommentsCount(int count) {
    _commentsCount = count;
    // The icon and the label are made anew on each call, so the old ones have to go first or they
    // would pile up.
    _commentsArea->removeAllChildren();
    const float middle = _commentsArea->getHeight() / 2;
    Sprite* icon = picture("comments_icon_right.png", dp(kCommentsIconHeight), QVColor::getDarkGreyBlue());
    place(_commentsArea, icon, kCommentsIconAnchor, {0, middle});
    const std::string text = count > 0 ? tr("comments") + " (" + std::to_string(count) + ")" : tr("to_discuss_phrase");
    Label* label = regularLabel(text, QVFontSize::getS());
    place(_commentsArea, label, Anchor::Left, {rightOf(icon) + indent(2), middle});
    // The label starts after the icon and may reach indent(2) past the right edge of the area
    // before it is shrunk.
    shrinkToWidth(label, _commentsArea->getWidth() + indent(2) - leftOf(label));
}

void PhraseActionsPanel::onEnter() {
    Layout::onEnter();
    // The count may have changed while another screen, such as the comments, was on top. Comparing
    // it with the shown one saves a rebuild when it has not.
    if (const int count = _phrase.get_comments_count(); count != _commentsCount) setCommentsCount(count);
    updateAddPhraseButtonStatus();
}

void PhraseActionsPanel::onExit() {
    Layout::onExit();
    AudioPlayer::releaseAutoReleased();
}

void PhraseActionsPanel::playAudio() {
    AudioPlayer::releaseAll();
    // The cached sound is played only if the phrase names a kind of cache and the data is there;
    // otherwise the sound comes from its URL.
    if (_phrase.audio_cache_type != DataType::None &&
        CacheManager::isDataExist(_phrase.audio_cache_type, _phrase.audio_cache_key)) {
        const std::string path = CacheManager::getDataPath(_phrase.audio_cache_type, _phrase.audio_cache_key);
        AudioPlayer::createExclusive(nullptr).playFile(path);
    } else {
        AudioPlayer::createExclusive(this).playURL(_phrase.phrase_audio, true);
    }
}

void PhraseActionsPanel::addPhrase() {
    const VideoDictionaryAPIManager::DictionaryPhrase phrase{.postId = _phrase.post_id,
                                                             .pieceIndex = _phrase.piece_index,
                                                             .postType = getPostTypeString(_phrase.post_type),
                                                             .phraseRu = _phrase.phrase_ru,
                                                             .phraseEn = _phrase.phrase_en,
                                                             .phraseAudio = _phrase.phrase_audio};
    // The lambda refers to the local `phrase`, so send has to run it before addPhrase returns. The
    // removal below captures its id by value instead.
    _saveButton->send(
        [&](auto onDone, auto onError) { dictionary().requestAddPhrase(phrase, phrase.postType, onDone, onError); });
}

void PhraseActionsPanel::confirmRemoval() {
    // The id is looked up before the question, so the answer applies to the entry that was there
    // at the tap. If the dictionary has no id for the text, nothing is asked.
    const int id = dictionary().getPhraseID(_phrase.phrase_en);
    if (id == VideoDictionaryAPIManager::kNoId) return;
    const auto remove = [this, id] {
        _saveButton->send([id](auto onDone, auto onError) {
            dictionary().requestDeletePhrases({std::to_string(id)}, onDone, onError);
        });
    };
    // The answer can come after the panel has gone, and `remove` uses _saveButton, hence the
    // guard.
    NativeAlert::confirm({}, tr("dictionary_delete_phrase"), tr("cancel"), tr("delete"), guarded(this, remove));
}

void PhraseActionsPanel::openComments() {
    // With an English interface the comments screen gets an empty translation, as the phrase
    // itself is in English.
    const std::string translation = currentLanguage() == "en" ? std::string() : _phrase.phrase_ru;
    SceneManager::pushScene(SceneType::Comments, {std::to_string(_phrase.post_id), _phrase.piece_index,
                                                  _phrase.comment_type, _phrase.phrase_en, translation});
}

}  // namespace zorvic
