#pragma once
// RoleTitle: what a role title of a game mode or of the match's role list stands for, when it is not the
// exact name of a role: every role of a team ("تصادفی مافیا", "مافیا"), the roles of a sub-category of a
// team ("حمایتی مستقل"), or those of two sub-categories of one team ("حمایتی یا تحقیقی مورویک").
// Team words are left as words; the catalogue turns them into teams. Pure; any thread.

#include <string>
#include <string_view>

namespace morvik::game {

struct RoleTitle {
    enum class Form {
        None,         // stands for no role
        Team,         // every role of teamWord's team
        SubCategory,  // sub-category A of teamWord's team
        SubCategories // sub-category A, then sub-category B, of teamWord's team
    };

    Form form = Form::None;
    std::string teamWord;
    std::string subCatA;
    std::string subCatB;

    static RoleTitle Parse(std::string_view title);
};

} // namespace morvik::game
