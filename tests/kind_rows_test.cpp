// The editor's rows of each kind (views/kind_texts.h, commands/kind_table.h)
// against the model's (model/element_kinds.h): a kind one layer knows and
// another forgets, or a one-per-course kind whose paste question has no name
// or whose menu item is offered while the course has one, is caught here
// rather than by a user.
#include <gtest/gtest.h>

#include <cstdint>

#include "editor/commands/command_table.h"
#include "editor/commands/kind_table.h"
#include "editor/views/kind_texts.h"
#include "model/element_kinds.h"

namespace qxl {

namespace {

TEST(KindRows, EveryKindOfTheModelHasTheEditorsRowsAndNoOtherDoes)
{
    int kinds = 0;
    for (int id = INT16_MIN; id <= INT16_MAX; id++) {
        const ElementKind* model = elementKind(id);
        const KindTexts* texts = kindTexts(id);
        const KindCommands* commands = kindCommands(id);
        ASSERT_EQ(texts != nullptr, model != nullptr) << "kind " << id;
        ASSERT_EQ(commands != nullptr, model != nullptr) << "kind " << id;
        if (model == nullptr) continue;
        kinds++;
        EXPECT_EQ(texts->id, id);
        EXPECT_EQ(commands->id, id);
        EXPECT_NE(texts->line, nullptr) << "kind " << id;
        EXPECT_NE(commands->change, nullptr) << "kind " << id;
        // The paste asks before it replaces the course's one of a kind, by name.
        EXPECT_EQ(texts->oneName != nullptr, model->onePerCourse) << "kind " << id;
    }
    EXPECT_EQ(kinds, ELEMENT_KIND_COUNT);
}

TEST(KindRows, APlacingCommandIsAMenuOneItemThatAsksForRoomForItsKind)
{
    int placed = 0;
    for (int c = 0; c < COMMAND_COUNT; c++) {
        const Command command = static_cast<Command>(c);
        const KindCommands* kind = kindPlacedBy(command);
        if (kind == nullptr) continue;
        placed++;
        EXPECT_EQ(kind->places, command);
        const CommandRow& row = commandRow(command);
        EXPECT_EQ(row.menu, 1) << "command " << c;
        EXPECT_EQ(row.rule, ShowRule::RoomForItsKind) << "command " << c;
        EXPECT_NE(row.changes, nullptr) << "command " << c;
    }
    // Start plate, hole, wall and slope; the base and the start screen have none.
    EXPECT_EQ(placed, 4);
    EXPECT_EQ(kindPlacedBy(Command::None), nullptr);
    EXPECT_EQ(kindCommands(ID_BASE)->places, Command::None);
    EXPECT_EQ(kindCommands(ID_STARTSCREEN)->places, Command::None);
}

}  // namespace

}  // namespace qxl
