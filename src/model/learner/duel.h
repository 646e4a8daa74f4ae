#pragma once

// Duels, the quiz matches between two users.

#include <string>
#include <vector>

#include "model/json_source.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs::DuelStructs {

struct RunningGame {
    int user = 0;
    int opponent = 0;
    int userScore = 0;
    int opponentScore = 0;
    int gameId = 0;
    int currentRoundNum = 0;
    // Whose turn it is.
    int currentRoundUserId = 0;
    int currentRoundTurn = 0;
    std::string userNameOpponent;
    int gameTimeSec = 0;
};

struct UserRating {
    int userId = 0;
    int rating = 0;
    std::string displayName;
    int gamesCount = 0;
};

struct Ratings {
    std::vector<UserRating> day;
    std::vector<UserRating> week;
    std::vector<UserRating> month;
};

struct OldGame {
    // Never read; it lets a list hold finished games like previews.
    SyncInfo syncInfo;
    int gameId = 0;
    int opponentId = 0;
    int userGameRating = 0;
    int opponentGameRating = 0;
    std::string opponentDisplayName;
    std::string gameTime;
    int gameTimeSec = 0;
};

struct Friend {
    int userId = 0;
    std::string userNicename;
    std::string displayName;
    int zorvics = -1;
    int gamesCount = 0;
    std::string userPic;
};

// What the play screen does next.
enum class GameInfoDisplayType { Unknown = -1, Category, CategoryPage, Question, GameFinished, Waiting };

struct GameInfoCategory {
    int id = 0;
    std::string catNameEn;
    std::string catNameRu;
    int totalQuestions = 0;
    std::string img;
};

struct GameRoundAnswer {
    std::string ansText;
    std::string ansCode;
    bool correct = false;
};

struct GameRoundQuestion {
    int id = 0;
    int catId = 0;
    std::string questionText;
    std::string questionImg;
    std::string addDate;
    // The first is the right one.
    std::string ans1;
    std::string ans2;
    std::string ans3;
    std::string ans4;
    int status = 0;
    std::string autor;
    int countAnswer = 0;
    int countRightAnswer = 0;
    std::string redactor;
    // In the order in which they are shown.
    std::vector<GameRoundAnswer> answers;
};

struct GameRound {
    std::vector<GameRoundQuestion> questions;
};

// For each round and question: the MD5 of the chosen option, "timeout", or nothing yet.
using RecordedAnswers = std::vector<std::vector<std::string>>;

struct GameInfo {
    int currentUserNumInGame = 0;
    int currentUserId = 0;
    int currentUserRating = 0;
    int opponentRating = 0;
    // 0 while there is no opponent.
    int opponentUserId = 0;
    bool friendStatus = false;
    int user1GameRating = 0;
    int user2GameRating = 0;
    int gameCountdownLeft = -1;
    GameInfoDisplayType display = GameInfoDisplayType::Unknown;
    int textResultGame = 0;
    std::string opponentName;
    int currentRoundNum = 0;
    int currentQuestionNum = 0;
    GameInfoCategory currentCategory;
    std::vector<GameInfoCategory> roundCategories;
    std::vector<GameRound> roundQuestions;
    // The hints that are used up.
    bool hint50 = false;
    bool hintChange = false;
    bool hintTime = false;
    RecordedAnswers userAnswers;
    RecordedAnswers oppAnswers;
    GameRoundQuestion question;
    int questionCountdownSec = 0;
    // 0 is not answered yet, 1 right, 5 out of time, anything else wrong.
    std::vector<int> currentUserRoundAnswers;
};

struct UserStats {
    int wins = 0;
    int draws = 0;
    int looses = 0;
    int totalGames = 0;
};

std::vector<RunningGame> parseRunningGamesList(Json array);
Ratings parseRatings(Json json);
std::vector<UserRating> parseRating(Json array);
std::vector<OldGame> parseOldGamesList(Json array);
OldGame parseOldGame(const JsonSource& json);
std::vector<Friend> parseFriends(Json object);
GameInfo parseGameInfo(Json json);
GameInfoCategory parseGameInfoCategory(Json json);
GameRound parseGameRound(Json json);
RecordedAnswers parseAnswers(Json array);
GameRoundQuestion parseGameRoundQuestion(Json json);
UserStats parseUserStats(const JsonSource& json);

}  // namespace zorvic::ZorvicStructs::DuelStructs
