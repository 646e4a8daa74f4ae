/*
 * Fills the database with sample comment threads from a constant table. addSampleDiscussions takes
 * the discussions in table order, and addDiscussion stores their remarks one by one through
 * addComment. The table gives only a depth for each remark; parent ids and times are worked out
 * during insertion, which is why the order of the remarks matters. All times are counted back from
 * the `now` that the caller passes in, so the clock is not read here.
 */
#include "service/samples/discussions.h"

#include "service/state/comments.h"
#include "service/state/samples.h"

namespace zorvic::service {
namespace {

// In seconds. As it is five hours short of a day, each remark of a discussion falls five hours
// earlier on the clock than the one before it.
constexpr int64_t kTimeBetweenRemarks = 19 * kSecondsPerHour;
// Gives the last field of a remark a readable name in the table. Rows that leave it out keep the
// default, false.
constexpr bool kApproved = true;

const Author kDemo{.id = kDemoUser, .name = ""};
const Author kTeacher{.id = 11, .name = "Кейт", .expert = true};
const Author kHelper{.id = 12, .name = "Олег", .assistant = true};
// From here on the id and the name are given by position, so they must remain the first two
// members of Author.
const Author kMarina{21, "Марина"};
const Author kIgor{22, "Игорь К."};
const Author kSveta{23, "Светлана"};
const Author kTimur{24, "Тимур"};
const Author kDasha{25, "Даша"};
const Author kPavel{26, "Павел"};
const Author kLayla{27, "ليلى"};
const Author kKostya{28, "Константин Преображенский-Задунайский"};

// The table fills the fields by position, so a new field belongs at the end, with a default.
struct Remark {
    /// It answers the nearest remark above it that is one level less deep.
    size_t depth;
    // Refers to one of the constants above instead of copying it. They are defined before the
    // table in this file, so they are ready when it is built and outlive it.
    const Author& author;
    // May be negative, as with the -2 in the first discussion.
    int votes;
    // Markup, so special characters are written as entities, as in "didn&#39;t".
    const char* html;
    bool approved = false;
};

struct Discussion {
    Thread thread;
    /// Oldest first.
    std::vector<Remark> remarks;
};

// A thread is named by an id alone or by an id and a number, so one lesson can have several
// discussions, such as {"1001"} and {"1001", 3}. The ids 5001 and 5004 are those of lessons in
// mailing_lessons.cpp. A discussion must open at depth 0, and a remark may be at most one level
// deeper than the one before it.
const Discussion kDiscussions[] = {
    {{"1001"},
     {{0, kPavel, 9, "Мой самый первый урок. Всё понял без субтитров, даже не верится!"},
      {0, kSveta, 4, "Почему a large coffee, а не a big coffee?"},
      {1, kTeacher, 11, "Размеры порций и одежды называют <b>small, medium, large</b>. Big поймут, но в меню его нет."},
      {0, kTimur, -2, "Слишком легко, хочется посложнее."},
      {0, kDasha, 3, "Третью фразу собрала только с пятого раза: всё время теряла of."},
      {0, kIgor, 2, "Coffee ведь неисчисляемое. Откуда тогда артикль?"},
      {1, kHelper, 7, "В кафе a coffee значит «одна чашка кофе». Так же говорят two teas.", kApproved},
      {0, kMarina, 5, "Вчера в аэропорту заказала кофе этой самой фразой. Сработало ☕"},
      {0, kPavel, 0, "А как сказать «с собой»?"},
      {1, kHelper, 3, "В США говорят to go, в Британии чаще takeaway."},
      {0, kSveta, 1, "Удобно, что можно замедлить видео и повторять за героями."},
      {0, kTimur, 0, "Зря Том отказался от торта."},
      {0, kDasha, 2, "Have a nice day говорят только на прощание?"},
      {1, kTeacher, 4, "Да. А в ответ достаточно сказать You too!"},
      {0, kDemo, 3, "Чем Here you are отличается от Here it is?"},
      {1, kHelper, 5, "Первое говорят, когда что-то подают, а второе — когда что-то нашли.", kApproved},
      {2, kIgor, 1, "Спасибо, тоже всегда их путал."},
      {0, kMarina, 6, "Можно ли сказать Do you want вместо Would you like?"},
      {1, kTeacher, 8, "Другу можно. С гостем или клиентом вежливее Would you like."}}},
    {{"1001", 0},
     {{0, kIgor, 2, "Почему здесь get? Это же «получать»."},
      {1, kTeacher, 6, "У get много значений. Здесь это «принести, подать»: What can I get you?"}}},
    {{"1001", 3}, {{0, kDasha, 1, "Перед time не нужен артикль, потому что это время вообще?"}}},
    {{"1002"},
     {{0, kKostya, 1, "Британский акцент поначалу даётся тяжело, но на третий раз слышно каждое слово."},
      {0, kLayla, 4, "شكرا جزيلا! هذا الدرس مفيد جدا للسفر بالقطار."},
      {0, kTimur, 7,
       "А теперь спросите, как доехать до станции "
       "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch"},
      {0, kDasha, 3, "Чуть не опоздала вместе с Эммой 🚂🏃‍♀️😅"},
      {0, kTeacher, 12,
       "<p>Запомните пару:<br><b>catch</b> a train &mdash; успеть,<br/><i>miss</i> a train &mdash; "
       "опоздать.</p><br>Вопросы &amp; ответы: https://example.com/trains"}}},
    {{"1002", 2},
     {{0, kPavel, 3, "Почему не I didn&#39;t buy?"},
      {1, kTeacher, 5, "Важен результат: билета нет сейчас. На Present Perfect намекает и слово yet."}}},
    {{"1004"},
     {{0, kSveta, 8, "Это буквально каждое моё утро."},
      {0, kIgor, 1, "Look for и find оба переводятся как «искать»?"},
      {1, kHelper, 4, "Look for значит «искать», а find уже «найти».", kApproved}}},
    {{"1010"},
     {{0, kMarina, 5, "Приготовила по рецепту и заодно выучила слово flour."},
      {1, kPavel, 1, "Оно правда звучит так же, как flower?"},
      {2, kTeacher, 6, "Правда, совершенно одинаково."}}},
    {{"1016"},
     {{0, kTimur, 14, "Прошёл урок накануне собеседования. Первым вопросом было Tell me about yourself!"},
      {1, kDasha, 2, "И как, взяли?"},
      {2, kTimur, 9, "Взяли 🎉"},
      {0, kSveta, 2, "После enjoy глагол всегда с -ing?"},
      {1, kTeacher, 5, "Всегда: enjoy solving, enjoy reading, enjoy working."}}},
    {{"1022"}, {{0, kDasha, 4, "Напеваю весь день. Слова запомнились сами собой."}}},
    {{"5001"},
     {{0, kIgor, 3, "А почему make the bed? Кровать ведь уже есть."},
      {1, kTeacher, 7, "Когда-то постель и правда каждый раз собирали заново. Выражение осталось с тех пор."}}},
    {{"5004"}, {{0, kMarina, 6, "Ещё один такой обманщик: artist. Это художник, а не артист."}}},
};

void addDiscussion(Database& db, const Discussion& discussion, int64_t now) {
    // The first remark lies as many gaps back as there are remarks, and the last lies one gap
    // before now: two remarks are dated 38 and 19 hours ago. std::ssize keeps the arithmetic
    // signed.
    int64_t writtenAt = now - std::ssize(discussion.remarks) * kTimeBetweenRemarks;
    // The ids on the path from the top level to the latest remark, indexed by depth.
    std::vector<int64_t> ancestors;
    for (const Remark& remark : discussion.remarks) {
        // Drops the ids at this depth and below, which leaves the parent at the back. For depths
        // 0, 1, 0 the list is cut to 0, 1 and 0 entries before each insertion. If a level were
        // skipped, resize would pad with 0 and the reply would lose its parent.
        ancestors.resize(remark.depth);
        // The argument is evaluated before the push, so back() is still the parent here. A remark
        // at depth 0 finds the list empty and gets the parent id 0.
        ancestors.push_back(addComment(db, {.thread = discussion.thread,
                                            .parentId = ancestors.empty() ? 0 : ancestors.back(),
                                            .author = remark.author,
                                            .html = remark.html,
                                            .writtenAt = writtenAt,
                                            .sampleVotes = remark.votes,
                                            .approved = remark.approved}));
        writtenAt += kTimeBetweenRemarks;
    }
}

}  // namespace

void addSampleDiscussions(Database& db, int64_t now) {
    for (const Discussion& discussion : kDiscussions) addDiscussion(db, discussion, now);
}

}  // namespace zorvic::service
