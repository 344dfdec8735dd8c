/*
 * Checks how a club's mark is named and how an edit record is filled by the two ways of saving.
 * MarkNumber and MarkName turn names and numbers into each other. ImmediateEdit starts from the
 * values the editor opened with, SavedEdit takes the fields as given, and saveButton in the record
 * tells the two apart.
 */
#include "club/profile/ClubProfile.h"

#include <gtest/gtest.h>

using namespace ClubProfile;

// The prefix has to open the name, an extension is ignored, and 0 stands for no built-in mark, so
// club_mark_00 is none either.
TEST(ClubProfile, BuiltInMarksAreKnownByTheirNumber) {
    const struct {
        const char* name;
        int number;
    } cases[] = {{"club_mark_03", 3},  {"club_mark_03.png", 3}, {"club_mark_12.jpg", 12}, {"club_mark_", 0},
                 {"club_mark_x", 0},   {"3_mark_17.jpg", 0},    {"club_mark_00", 0},      {"", 0},
                 {"myclub_mark_05", 0}};
    for (const auto& [name, number] : cases)
        EXPECT_EQ(MarkNumber(name), number) << name;
    EXPECT_EQ(MarkName(7), "club_mark_07");
    EXPECT_EQ(MarkName(12), "club_mark_12");
    EXPECT_EQ(MarkNumber(MarkName(7)), 7);
}

// Country and mark go alone, with the name, notice and switch that the editor opened with.
TEST(ClubProfile, AnImmediateSaveCarriesWhatTheEditorOpenedWith) {
    const Opened opened{
        .clubNumber = 3, .name = "Aurora Room", .notice = "Quiet", .national = "AU", .applyJoinOnOff = 1};

    // A built-in number wins: the version and picture name passed beside it are dropped.
    const _s_club_edit builtIn =
        ImmediateEdit(opened, "IE", {.number = 7, .version = 4, .pictureName = "3_mark_4.jpg"});
    EXPECT_EQ(builtIn.club_no, 3);
    EXPECT_EQ(QString(builtIn.club_name), "Aurora Room");
    EXPECT_EQ(QString(builtIn.club_notice), "Quiet");
    EXPECT_EQ(builtIn.club_location, "IE");
    EXPECT_EQ(builtIn.applyjoinOnOff, 1);
    EXPECT_EQ(builtIn.auto_image, 7);
    EXPECT_EQ(builtIn.ver_image, 0);
    EXPECT_TRUE(builtIn.change_img_name.isEmpty());
    EXPECT_FALSE(builtIn.saveButton);

    // An empty country keeps the one from opened, and number 0 lets the version and picture name
    // through.
    const _s_club_edit uploaded = ImmediateEdit(opened, "", {.number = 0, .version = 4, .pictureName = "3_mark_4.jpg"});
    EXPECT_EQ(uploaded.club_location, "AU");
    EXPECT_EQ(uploaded.auto_image, 0);
    EXPECT_EQ(uploaded.ver_image, 4);
    EXPECT_EQ(uploaded.change_img_name, "3_mark_4.jpg");
}

TEST(ClubProfile, TheSaveButtonSendsTheFields) {
    const _s_club_edit edit = SavedEdit(3, "Aurora North", "NZ", "Deep ***", false, {.number = 2});
    EXPECT_EQ(QString(edit.club_name), "Aurora North");
    EXPECT_EQ(edit.club_location, "NZ");
    EXPECT_EQ(QString(edit.club_notice), "Deep ***");
    EXPECT_EQ(edit.applyjoinOnOff, 0);
    EXPECT_EQ(edit.auto_image, 2);
    EXPECT_TRUE(edit.saveButton);
}
