/*
 * Holds fourteen short lessons as constant data and hands them out as a read-only view. While the
 * table is being built, morningOf turns each calendar date into the time of sending; after that
 * nothing is computed, so every call of sampleMailingLessons gives the same lessons in the same
 * order. The table contains strings and vectors, so it is built when the program starts and not at
 * compile time. Code that runs during the start-up of another source file must therefore not rely
 * on it being filled yet.
 */
#include "service/samples/mailing_lessons.h"

#include <chrono>

namespace zorvic::service {
namespace {

using namespace std::chrono;
using enum MailingList;

// Gives 06:00 UTC on the given day, in seconds since the start of 1970. sys_days turns the date
// into whole days, and adding 6h moves to a resolution of hours, which converts to seconds without
// loss. For 14 December 2025 that is 20436 days, so 20436 * 86400 + 21600 = 1765692000. No time
// zone or daylight saving comes in, so neighbouring days are always 86400 seconds apart. The date
// is not checked: 2025y / 2 / 30 would quietly become 2 March.
constexpr int64_t morningOf(year_month_day date) {
    return seconds((sys_days(date) + 6h).time_since_epoch()).count();
}

// The order is the one readers get, since nothing sorts the table later: a new lesson has to go
// where its date puts it, newest first. At present the ids rise as the dates fall, from 5001 on 14
// December to 5014 on 12 October. The four lists are mixed, so a reader who wants one list has to
// filter by it, and the result is still newest first. The sample discussions refer to 5001 and
// 5004, so changing those ids would part the remarks from their lessons. Long explanations are
// split into literals that the compiler joins, so each piece needs its own space at the break.
const MailingLesson kLessons[] = {
    {"5001",
     Beginners,
     morningOf(2025y / 12 / 14),
     "Make или do?",
     "Оба глагола значат «делать». <b>Make</b> говорят, когда появляется что-то новое: ужин, план, ошибка. "
     "<b>Do</b> говорят о работе и привычных делах.",
     {{"I make breakfast at seven.", "Я готовлю завтрак в семь."},
      {"Who does the shopping?", "Кто ходит за покупками?"}},
     {"I made a mistake in my homework.", "Я сделал ошибку в домашнем задании."}},
    {"5002",
     Idioms,
     morningOf(2025y / 12 / 10),
     "Break the ice: как начать разговор",
     "Ледокол прокладывает путь кораблям, а удачная шутка — беседе. <b>To break the ice</b> значит снять неловкость "
     "между людьми, которые только что познакомились.",
     {{"She told a joke to break the ice.", "Она пошутила, чтобы разрядить обстановку."},
      {"This game is a great icebreaker.", "Эта игра отлично помогает познакомиться."}},
     {"His question broke the ice.", "Его вопрос растопил лёд."}},
    {"5003",
     Advanced,
     morningOf(2025y / 12 / 5),
     "Used to и be used to",
     "<b>Used to do</b> — делал раньше, а теперь нет. <b>Be used to doing</b> — привык делать. Во втором обороте to "
     "служит предлогом, поэтому за ним идёт существительное или форма на -ing.",
     {{"I used to get up late.", "Раньше я вставал поздно."},
      {"Now I am used to getting up at six.", "Теперь я привык вставать в шесть."}},
     {"She is used to working at night.", "Она привыкла работать по ночам."}},
    {"5004",
     Mistakes,
     morningOf(2025y / 12 / 1),
     "Magazine — это не магазин",
     "Некоторые слова только притворяются знакомыми. <b>Magazine</b> — журнал, <b>accurate</b> — точный, "
     "<b>fabric</b> — ткань. А магазин, аккуратный и фабрика будут shop, tidy и factory.",
     {{"I bought this magazine at the station.", "Я купил этот журнал на вокзале."},
      {"The factory makes fabric.", "Фабрика выпускает ткань."}},
     {"This shop sells accurate watches.", "В этом магазине продают точные часы."}},
    {"5005",
     Beginners,
     morningOf(2025y / 11 / 26),
     "In, on, at: говорим о времени",
     "Чем короче отрезок, тем точнее предлог. <b>In</b> ставят перед годом и месяцем, <b>on</b> — перед днём и датой, "
     "<b>at</b> — перед часом. Запомните отдельно: in the morning, но at night.",
     {{"My birthday is in May.", "Мой день рождения в мае."},
      {"See you on Friday at five.", "Увидимся в пятницу в пять."}},
     {"The lesson starts at nine on Monday.", "Урок начинается в понедельник в девять."}},
    {"5006",
     Idioms,
     morningOf(2025y / 11 / 22),
     "A piece of cake: проще простого",
     "Съесть кусок торта нетрудно, поэтому <b>a piece of cake</b> говорят о любом деле, которое далось без усилий. "
     "Выражение разговорное: в деловом письме лучше написать easy.",
     {{"The exam was a piece of cake.", "Экзамен оказался пустяковым."},
      {"Can you fix it? — Piece of cake!", "Сможешь починить? — Раз плюнуть!"}},
     {"This recipe is a piece of cake.", "Этот рецепт проще простого."}},
    {"5007",
     Advanced,
     morningOf(2025y / 11 / 17),
     "I wish: о чём мы жалеем",
     "После <b>I wish</b> время сдвигается на шаг назад: о настоящем жалеют в Past Simple, о прошлом — в Past "
     "Perfect. Там, где по-русски «жаль, что не», отрицание не нужно.",
     {{"I wish I knew her name.", "Жаль, что я не знаю, как её зовут."},
      {"I wish we had taken a taxi.", "Жаль, что мы не взяли такси."}},
     {"I wish I had more time.", "Жаль, что у меня так мало времени."}},
    {"5008",
     Mistakes,
     morningOf(2025y / 11 / 13),
     "I am agree: в чём ошибка?",
     "Русское «согласен» похоже на прилагательное, а английское <b>agree</b> — обычный глагол. Am ему не нужен, "
     "а вопрос и отрицание строятся с do.",
     {{"I agree with you.", "Я с вами согласен."}, {"Do you agree?", "Ты согласна?"}},
     {"He doesn't agree with me.", "Он со мной не согласен."}},
    {"5009",
     Beginners,
     morningOf(2025y / 11 / 8),
     "Much, many и a lot of",
     "<b>Many</b> говорят о том, что можно пересчитать, <b>much</b> — обо всём остальном. Чаще всего они стоят в "
     "вопросах и отрицаниях, а в утверждении к любому слову подойдёт <b>a lot of</b>.",
     {{"How many apples do we need?", "Сколько яблок нам нужно?"}, {"I don't have much time.", "У меня мало времени."}},
     {"She has a lot of friends.", "У неё много друзей."}},
    {"5010",
     Idioms,
     morningOf(2025y / 11 / 4),
     "Under the weather: когда нездоровится",
     "Погода тут ни при чём. <b>To be under the weather</b> значит слегка приболеть: так говорят о простуде или "
     "усталости, но не о серьёзной болезни.",
     {{"I'm a bit under the weather today.", "Мне сегодня что-то нездоровится."},
      {"You look under the weather.", "Ты неважно выглядишь."}},
     {"Tom was under the weather yesterday.", "Вчера Тому нездоровилось."}},
    {"5011",
     Advanced,
     morningOf(2025y / 10 / 29),
     "Stop doing и stop to do",
     "<b>Stop doing</b> — перестать что-то делать. <b>Stop to do</b> — остановиться, чтобы что-то сделать. "
     "Одна частица меняет смысл на противоположный.",
     {{"He stopped drinking coffee.", "Он перестал пить кофе."},
      {"He stopped to drink some coffee.", "Он остановился выпить кофе."}},
     {"We stopped to take a photo.", "Мы остановились, чтобы сделать снимок."}},
    {"5012",
     Mistakes,
     morningOf(2025y / 10 / 24),
     "Advice, news и money: их не считают",
     "Советы, новости и деньги по-английски не считают: у <b>advice</b>, <b>news</b> и <b>money</b> нет артикля a, "
     "и глагол при них стоит в единственном числе. Один совет — это a piece of advice.",
     {{"The news is good.", "Новости хорошие."}, {"Thank you for your advice.", "Спасибо за советы."}},
     {"The money is on the table.", "Деньги лежат на столе."}},
    {"5013",
     Beginners,
     morningOf(2025y / 10 / 18),
     "Say или tell?",
     "После <b>tell</b> называют того, кому говорят, а после <b>say</b> — то, что сказано. Исключений немного: "
     "tell the truth, tell a lie, tell a story.",
     {{"She said hello.", "Она поздоровалась."}, {"Tell me about your family.", "Расскажи мне о своей семье."}},
     {"He told us the truth.", "Он сказал нам правду."}},
    {"5014",
     Advanced,
     morningOf(2025y / 10 / 12),
     "Три способа вежливо возразить",
     "Прямое You are wrong звучит резко. Сначала признайте чужую мысль (<b>I see your point, but…</b>), усомнитесь "
     "(<b>I'm not sure…</b>) или извинитесь (<b>I'm afraid…</b>), а уже потом спорьте.",
     {{"I see your point, but it is too expensive.", "Я вас понимаю, но это слишком дорого."},
      {"I'm not sure that will work.", "Не уверен, что это сработает."}},
     {"I'm afraid I can't agree.", "Боюсь, я не могу согласиться."}},
};

}  // namespace

// The span owns nothing: it points into kLessons, which lives until the program ends, so it may be
// kept and copied cheaply. Its length comes from the array, so adding a lesson needs no change
// here. The elements are const; a caller who wants to sort or alter them must copy them first.
std::span<const MailingLesson> sampleMailingLessons() {
    return kLessons;
}

}  // namespace zorvic::service
