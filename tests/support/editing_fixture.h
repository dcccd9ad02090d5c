// Test fixture for the editing commands: a course set up directly in the
// course table, and a way to run a command through handleMenu with a key
// script in segments, reading the prompt area back whenever the command waits
// for the next segment.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/element.h"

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
    bool hasTemp;
    std::array<std::int16_t, ELEMENT_SLOTS> temp;  // pTemp's slots
};

class EditingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes course 1 a course of width x height holding only its base
    // record, with the zoom and the view position set for it.
    void makeCourse(int width, int height);

    // Appends a record of kind `id` with the given leading slots directly,
    // as a loaded project would hold it.
    element* add(std::int16_t id, std::initializer_list<int> slots);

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
