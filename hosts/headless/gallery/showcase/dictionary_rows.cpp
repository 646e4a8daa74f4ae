/*
 * Shows two phrase panels on one page, one with just the basic fields and one that also has
 * comments, a lesson title and an expression. Both are built from constants when the page is
 * filled.
 */
#include "features/dictionary/rows/phrase_info_panel.h"
#include "hosts/headless/gallery/showcase.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

// No screen shows a lesson's link yet.
const Showcase kPhraseRows("PhraseRows", [](Layout* page) {
    // The piece index counts from zero and the phrase number from one, so index 1 goes with number
    // 2 here and index 0 with number 1 below.
    const PhraseInfoPanel::PhraseInfoPanelStruct plain{.post_id = 1007,
                                                       .piece_index = 1,
                                                       .phrase_en = "I don't want to. I want to sleep.",
                                                       .phrase_ru = "Не хочу. Я хочу спать.",
                                                       .phrase_number = 2};
    // The number of comments is given as a callback rather than a value, so the panel can ask for
    // it when it needs it.
    const PhraseInfoPanel::PhraseInfoPanelStruct full{
        .post_id = 1007,
        .piece_index = 0,
        .phrase_en = "Wake up, Bear! Spring is here.",
        .phrase_ru = "Просыпайся, Медведь! Весна пришла.",
        .phrase_number = 1,
        .get_comments_count = [] { return 12; },
        .lesson_title = "Imperatives: orders, requests and advice",
        .expressions = {{.word = "wake up", .translation = "просыпаться"}}};
    // The flag differs as well as the data, so the two panels cover both of its values.
    stackDown(page, {PhraseInfoPanel::create(full, false), PhraseInfoPanel::create(plain, true)});
});

}  // namespace
}  // namespace zorvic
