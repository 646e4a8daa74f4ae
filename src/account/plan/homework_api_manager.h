#pragma once

#include <string>
#include <vector>

#include "core/api/api_request.h"
#include "model/learner/plan.h"

namespace zorvic {

// Fetches the homework that the learner's mentor has given, and keeps nothing. UI thread.
class HomeworkAPIManager {
public:
    struct HomeworkTask {
        int lessonTemplateId = 0;
        int lessonNum = 0;
        std::string slug;
        std::string titleRu;
        int taskPercentCompleted = 0;
        bool isCompleted = false;
        std::string previewImg;
        int exerciseId = 0;
        std::string exerciseUrl;
        std::string typeTitle;
        ZorvicStructs::PersonalPlan::PlanTaskType type = {};
        // The whole task, for the preview reader of its type.
        std::string json;
    };

    struct HomeworkLesson {
        int lessonId = 0;
        std::string lessonStatus;
        int lessonNum = 0;
        std::string level;
        std::string lessonTitle;
        std::string lessonTheme;
        std::string homeworkUrl;
        std::string levelTitle;
        std::vector<HomeworkTask> tasks;
    };

    static HomeworkAPIManager* getInstance();

    void requestHomework(std::function<void(std::vector<HomeworkLesson>)> onSuccess, OnError onError);
    // Drops the tasks of a kind that the app does not know.
    static std::vector<HomeworkTask> parseTasks(Json array);
};

}  // namespace zorvic
