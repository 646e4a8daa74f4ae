/*
 * Reads the word duel's replies: running and finished games, ratings, friends, statistics and the
 * full state of one game. parseGameInfo is the largest reader; it creates the GameInfo and passes
 * it to three helpers that fill in the players, the rounds and the current round. Categories and
 * questions have the same form in past rounds and in the current one, so both places share the
 * same parsers. Absent fields keep the defaults of their structs.
 */
#include "model/learner/duel.h"

#include "base/text/convert.h"
#include "model/reading.h"

namespace zorvic::ZorvicStructs::DuelStructs {
namespace {

// The order is tied to GameInfoDisplayType: parseGameInfo passes Category as the value that
// belongs to the first entry, so a new entry must match the enum's order.
constexpr std::string_view kDisplayTypes[] = {"category", "category_page", "question", "game_finished", "waiting"};

GameRoundAnswer parseAnswerOption(Json json) {
    GameRoundAnswer answer;
    json.read("ans_text", answer.ansText);
    json.read("ans_code", answer.ansCode);
    json.read("correct", answer.correct);
    return answer;
}

// Ratings appear in two forms that should not be mixed up: by role, as current user and opponent,
// and by seat, as user1 and user2. currentUserNumInGame is read alongside them.
void readPlayers(Json json, GameInfo& game) {
    json.read("current_user_num_in_game", game.currentUserNumInGame);
    readNumericText(json, "current_user_id", game.currentUserId);
    readNumericText(json, "current_user_rating", game.currentUserRating);
    readNumericText(json, "opponent_rating", game.opponentRating);
    readNumericText(json, "opponent_user_id", game.opponentUserId);
    json.read("opponent_name", game.opponentName);
    json.read("friendStatus", game.friendStatus);
    readNumericText(json, "user1_game_rating", game.user1GameRating);
    readNumericText(json, "user2_game_rating", game.user2GameRating);
}

void readRounds(Json json, GameInfo& game) {
    const Json categories = json["aRoundCategories"];
    // One category is added per member, in the order in which the members are listed. The member
    // names are not stored, so a category's position is its only link to a round.
    for (const JsonMember& round : categories.members()) {
        game.roundCategories.push_back(parseGameInfoCategory(categories[round.name]));
    }
    game.roundQuestions = mapEvery(json["aRoundQuestions"], parseGameRound);
    // Both sides' answers go through the same parser and so have the same shape, a list of texts
    // for each round.
    game.userAnswers = parseAnswers(json["user_answers"]);
    game.oppAnswers = parseAnswers(json["opp_answers"]);
}

void readCurrentRound(Json json, GameInfo& game) {
    readNumericText(json, "current_round_num", game.currentRoundNum);
    readNumericText(json, "current_question_num", game.currentQuestionNum);
    json.read("question_countdown_sec", game.questionCountdownSec);
    game.currentCategory = parseGameInfoCategory(json["aCurrentCategory"]);
    game.question = parseGameRoundQuestion(json["aQuestion"]);
    // Without this object the list stays empty, which differs from a list of three marks.
    if (const Json marks = json["aCurrentUserRoundAnswers"]; marks.isObject()) {
        // The marks are looked up by question number rather than by member order. A missing mark
        // still adds an entry, so index 0 belongs to question 1 and index 2 to question 3.
        for (const char* question : {"1", "2", "3"}) {
            game.currentUserRoundAnswers.push_back(ZorvicStringUtils::leadingInt(marks[question].asString()));
        }
    }
}

}  // namespace

std::vector<RunningGame> parseRunningGamesList(Json array) {
    return array.map([](Json json) {
        RunningGame game;
        readNumericText(json, "user", game.user);
        readNumericText(json, "opponent", game.opponent);
        json.read("user_score", game.userScore);
        json.read("opponent_score", game.opponentScore);
        readNumericText(json, "game_id", game.gameId);
        // parseGameInfo reads the same key through readNumericText, so do not copy one call over
        // the other without checking the reply it serves.
        json.read("current_round_num", game.currentRoundNum);
        readNumericText(json, "current_round_user_id", game.currentRoundUserId);
        json.read("current_round_turn", game.currentRoundTurn);
        json.read("user_name_opponent", game.userNameOpponent);
        json.read("game_time_sec", game.gameTimeSec);
        return game;
    });
}

Ratings parseRatings(Json json) {
    // The three periods share one line format, so one parser serves them all.
    return {.day = parseRating(json["day"]), .week = parseRating(json["week"]), .month = parseRating(json["month"])};
}

std::vector<UserRating> parseRating(Json array) {
    return array.map([](Json json) {
        UserRating line;
        readNumericText(json, "user_id", line.userId);
        readNumericText(json, "rating", line.rating);
        json.read("display_name", line.displayName);
        // The second key is tried only when the first gives no number, so a total count is
        // preferred to the count for the day.
        readNumericText(json, "games_count", line.gamesCount) ||
            readNumericText(json, "games_count_day", line.gamesCount);
        return line;
    });
}

std::vector<OldGame> parseOldGamesList(Json array) {
    return array.map(parseOldGame);
}

OldGame parseOldGame(const JsonSource& json) {
    OldGame game;
    json.read("game_id", game.gameId);
    json.read("opponent_id", game.opponentId);
    json.read("user_game_rating", game.userGameRating);
    json.read("opponent_game_rating", game.opponentGameRating);
    json.read("opponent_display_name", game.opponentDisplayName);
    json.read("game_time", game.gameTime);
    json.read("game_time_sec", game.gameTimeSec);
    return game;
}

// The friends come as an object keyed by user id, not as an array, so the id is taken from the
// member's name and the other fields from its value.
std::vector<Friend> parseFriends(Json object) {
    std::vector<Friend> friends;
    for (const JsonMember& member : object.members()) {
        const Json json = member.value;
        // Members that are not objects are skipped, so they do not turn into friends with an id
        // and no data.
        if (!json.isObject()) continue;
        Friend user{.userId = ZorvicStringUtils::leadingInt(member.name)};
        json.read("user_nicename", user.userNicename);
        json.read("display_name", user.displayName);
        readNumericText(json, "zorvics", user.zorvics);
        json.read("games_count", user.gamesCount);
        json.read("user_pic", user.userPic);
        friends.push_back(std::move(user));
    }
    return friends;
}

GameInfo parseGameInfo(Json json) {
    GameInfo game;
    // An unrecognised display text falls back to the value the new GameInfo already has.
    game.display = codeOf(kDisplayTypes, json["display"].asString(), GameInfoDisplayType::Category, game.display);
    json.read("game_countdown_left", game.gameCountdownLeft);
    json.read("textResultGame", game.textResultGame);
    // The three hints sit in a nested object; when it is missing, the reads find nothing and the
    // defaults stay.
    json["hints"].read("50", game.hint50);
    json["hints"].read("change", game.hintChange);
    json["hints"].read("time", game.hintTime);
    // The helpers fill separate fields and do not read each other's results, so they do not depend
    // on this order.
    readPlayers(json, game);
    readRounds(json, game);
    readCurrentRound(json, game);
    return game;
}

GameInfoCategory parseGameInfoCategory(Json json) {
    GameInfoCategory category;
    readNumericText(json, "id", category.id);
    json.read("cat_name_en", category.catNameEn);
    json.read("cat_name_ru", category.catNameRu);
    readNumericText(json, "total_questions", category.totalQuestions);
    json.read("img", category.img);
    return category;
}

GameRound parseGameRound(Json json) {
    // A round is just its questions, taken from the members of the JSON value.
    return {.questions = mapMembers(json, parseGameRoundQuestion)};
}

RecordedAnswers parseAnswers(Json array) {
    // The outer call goes over the rounds and the inner one over the answers of a round, so
    // [["1","2"],["3"]] gives two lists, with two texts and one.
    return mapEvery(array, [](Json round) { return mapEvery(round, [](Json answer) { return answer.asString(); }); });
}

// Used both for the questions of the rounds and for the one being asked now, so a change here
// affects both.
GameRoundQuestion parseGameRoundQuestion(Json json) {
    GameRoundQuestion question;
    readNumericText(json, "id", question.id);
    readNumericText(json, "cat_id", question.catId);
    json.read("question_text", question.questionText);
    json.read("question_img", question.questionImg);
    json.read("add_date", question.addDate);
    json.read("ans1", question.ans1);
    json.read("ans2", question.ans2);
    json.read("ans3", question.ans3);
    json.read("ans4", question.ans4);
    readNumericText(json, "status", question.status);
    json.read("autor", question.autor);
    readNumericText(json, "count_answer", question.countAnswer);
    readNumericText(json, "count_right_answer", question.countRightAnswer);
    json.read("redactor", question.redactor);
    // These options are separate from ans1 to ans4 above: they come from "aAns" and also carry a
    // code and a correctness mark.
    question.answers = mapMembers(json["aAns"], parseAnswerOption);
    return question;
}

// Takes the three results and the total as the service gives them; the total is not calculated
// from wins, draws and looses.
UserStats parseUserStats(const JsonSource& json) {
    UserStats stats;
    readNumericText(json, "wins", stats.wins);
    readNumericText(json, "draws", stats.draws);
    readNumericText(json, "looses", stats.looses);
    json.read("total_games", stats.totalGames);
    return stats;
}

}  // namespace zorvic::ZorvicStructs::DuelStructs
