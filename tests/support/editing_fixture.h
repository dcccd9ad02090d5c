// Test fixture for the editing commands: a course set up directly in the
// course table (editor_fixture.h), and a way to run a command through
// handleMenu with a key script in segments, reading the prompt area and pTemp
// back whenever the command waits for the next segment.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/element.h"
#include "tests/support/editor_fixture.h"

// The four text lines of the prompt area, as the screen shows them.
struct PromptArea {
    std::string title;   // command title (x 20)
    std::string prompt;  // instruction or step title (x 30)
    std::string second;  // second line (x 40)
    std::string value;   // value line (x 40)
};

PromptArea readPromptArea();

// What the screen and pTemp held when the command asked for a key that the
// script did not hold yet.
struct Pause {
    PromptArea area;
    std::array<std::int16_t, ELEMENT_SLOTS> temp;  // pTemp's slots (zero when null)
};

// Starts every test on a 94 x 62 course 1 holding only its base record.
class EditingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs handleMenu(val, pEdit) on the first segment of keys; each further
    // segment is handed over only once the command has used up the ones
    // before and waits for a key.  Returns one pause per further segment.
    // Fails the test unless every segment was handed over and every key read.
    std::vector<Pause> run(int val, element* pEdit, std::vector<std::string> segments);

    // The kinds of the current course's records, in list order.
    static std::vector<int> kinds();
};

// The slots of a record as an array, for comparisons.
std::array<std::int16_t, ELEMENT_SLOTS> slotsOf(const element* e);
