/*
 * Turns the parameters of a word into a request, and the JSON reply into a card for the interface
 * language. Cleaning the word is a separate step: requestFullInfo doesn't call fixRequestParams,
 * so a caller that wants it must do so first.
 */
#include "features/dictionary/lookup/word_full_info_helper.h"

#include "core/api/api_request.h"
#include "core/localization/tr.h"
#include "features/dictionary/lookup/word_texts.h"

namespace zorvic::WordFullInfoHelper {

void requestFullInfo(const WordFullInfoRequestParams& params, std::function<void(WordFullInfo)> success,
                     std::function<void()> failure) {
    ApiRequest request("/api/dict2/wordinfo.php");
    request.forAnyAccount().param("word", WordTexts::lookedUp(params));
    // -1 means that there is no post, and the parameter is then left out; 0 would be sent.
    if (params.post_id != -1) request.param("post_id", params.post_id);
    if (params.piece_index != -1) request.param("piece_index", params.piece_index);
    if (!params.parent_expression.empty()) request.param("parent_expression", params.parent_expression);
    if (!params.expression_form.empty()) request.param("expression_form", params.expression_form);
    if (!params.translation.empty()) request.param("translation", params.translation);

    const auto onJson = [success = std::move(success)](Json reply) {
        callIfSet(success, ZorvicStructs::WordFullInfoNamespace::parseWordFullInfo(reply, currentLanguage()));
    };
    fetchJson(request, onJson, std::move(failure));
}

WordFullInfoRequestParams fixRequestParams(WordFullInfoRequestParams params) {
    // The letters come first, because particles are matched in lower case at the very start: "The
    // cat!" becomes "the cat" and then "cat". expression_form is left as it is, and lookedUp still
    // prefers it.
    params.word = WordTexts::withoutParticles(WordTexts::lettersOf(params.word));
    return params;
}

}  // namespace zorvic::WordFullInfoHelper
