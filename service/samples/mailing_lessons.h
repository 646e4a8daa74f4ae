// The short lessons that the mailing lists have sent out.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zorvic::service {

enum class MailingList { Beginners = 1, Advanced = 2, Idioms = 3, Mistakes = 4 };

struct MailingLesson {
    struct Sentence {
        std::string english;
        std::string russian;
    };

    /// 5001 to 5999.
    std::string id;
    MailingList list;
    int64_t sentAt;
    std::string title;
    /// Markup.
    std::string explanation;
    std::vector<Sentence> examples;
    /// For the reader to put into English.
    Sentence exercise;
};

/// Newest first.
std::span<const MailingLesson> sampleMailingLessons();

}  // namespace zorvic::service
