// Records back into elements, in the export's record order.  Read by record
// type, not by element kind: the window and the start record each hold two
// kinds' fields, a start screen exists when the window's position or a
// settings record says so, and a wall around the slope that the slope does
// not give becomes a wall; no one kind owns those decisions.
#include "export/course_import.h"

#include <string>

#include "export/course_records.h"
#include "export/source_reading.h"
#include "export/wall_search.h"
#include "model/course_list.h"
#include "model/records.h"
#include "model/slope.h"

namespace qxl {

namespace {

// Narrows a record value to the width of an element's field. Only values from -32768 to 32767 come
// through unchanged, and nothing here checks the range.
std::int16_t word16(long long v)
{
    return static_cast<std::int16_t>(v);
}

// A byte written as decimal digits with "h" holds those digits as
// hexadecimal: 97h is 0x97.  Reads them back as the decimal they were.
long long fromPackedDigits(long long v)
{
    long long out = 0, scale = 1;
    // Takes the hexadecimal digits from the lowest up, each worth ten times the one before: 0x97
    // is 151, which gives 7 * 1, then 9 * 10, so 97. The sign is set aside first and put back at
    // the end; 0 skips the loop and stays 0.
    for (long long rest = v < 0 ? -v : v; rest > 0; rest /= 16, scale *= 10) out += (rest % 16) * scale;
    return v < 0 ? -out : out;
}

// `whole` and `tenths` are indexes into r.value, not the amounts themselves. The result counts
// tenths, and only the whole part is packed digits: 0x12 and 5 give 12 * 10 + 5 = 125. When the
// flag is not set, both values are ignored.
std::int16_t energyOf(const DataRecord& r, int whole, int tenths, bool set)
{
    if (!set) return STANDARD;
    return word16(fromPackedDigits(r.value[static_cast<std::size_t>(whole)]) * 10 + r.value[static_cast<std::size_t>(tenths)]);
}

// The three walls the export writes around `slope`, by the export itself.
std::vector<DataRecord> slopeWallsOf(const element& slope)
{
    // A throwaway course holding just enough elements for the slope to be written, in the same
    // order build() makes them. Going through the export's own text keeps the comparison in
    // readSlope in step with whatever the export writes.
    element* course = newElement();
    element* plate = appendElement(course, ID_STARTPLATE);
    element* hole = appendElement(plate, ID_HOLE);
    element* copy = appendElement(hole, ID_SLOPE);
    for (int k = 0; k < ELEMENT_SLOTS; k++) copy->coords[k] = slope.coords[k];
    std::string text;
    writeCourseRecords(&text, course);
    freeList(course);
    CourseData records;
    ImportRefusal ignored;
    readCourseRecordsText(text, &records, &ignored);
    std::vector<DataRecord> walls;
    // The text also holds the records of the other elements; type 5 marks the slope's walls, kept
    // here in the order they were written.
    for (const DataRecord& r : records)
        if (r.type() == 5) walls.push_back(r);
    return walls;
}

// Walks the records of one course from front to back, adding elements at the end of a single list
// and noting for each record which element it became. It keeps a reference and pointers to the
// caller's objects, so these must outlive it.
class CourseBuilder {
public:
    CourseBuilder(const CourseData& records, int n, ImportedCourse* out, std::vector<ImportNote>* notes,
                  WallSearchStats* stats)
        : records_(records), n_(n), out_(out), notes_(notes), stats_(stats)
    {
        // Element positions start at 1, so 0 means that no element has been found for the record.
        out_->recordElement.assign(records.size(), 0);
        out_->noted.assign(records.size(), false);
    }

    bool build(ImportRefusal* refusal)
    {
        // Both types are checked before anything is allocated, so this return has no list to free.
        if (!expectType(0, 0, refusal) || !expectType(1, 1, refusal)) return false;
        const DataRecord& window = records_[0];
        const DataRecord& start = records_[1];

        list_ = last_ = newElement();
        baseExtraWidth(*list_) = word16(window.value[2]);
        baseExtraHeight(*list_) = word16(window.value[3]);
        // The list's head comes from newElement, not from append, so its position is entered by
        // hand.
        out_->recordElement[0] = 1;

        element* plate = append(ID_STARTPLATE, 1);
        plateDirection(*plate) = word16(start.value[1]);
        plateBallX(*plate) = word16(start.value[2]);
        plateBallY(*plate) = word16(start.value[3]);
        plateSide1(*plate) = word16(start.value[6]);
        plateSide2(*plate) = word16(start.value[7]);
        // The hole shares the start record with the plate. Passing NONE keeps that record pointing
        // at the plate, element 2, while the hole still counts as element 3.
        element* hole = append(ID_HOLE, NONE);
        holeX(*hole) = word16(start.value[4]);
        holeY(*hole) = word16(start.value[5]);

        std::size_t next = 2;
        const bool settings = next < records_.size() && records_[next].type() == 3;
        if (settings || window.value[4] != 0 || window.value[5] != 0) {
            element* screen = append(ID_STARTSCREEN, NONE);
            screenX(*screen) = word16(window.value[4]);
            screenY(*screen) = word16(window.value[5]);
            // A screen that exists only because of its position has no settings record, so the
            // three settings need a value first.
            screenRolling(*screen) = screenBounce(*screen) = screenAngle(*screen) = STANDARD;
            if (settings) {
                readSettings(records_[next], screen);
                out_->recordElement[next++] = position_;
            }
        }
        std::vector<std::size_t> keptSlopeWalls;
        if (next < records_.size() && records_[next].type() == 4) readSlope(&next, &keptSlopeWalls);

        // These walls wait until the slope is finished: appending one earlier would move position_
        // on, and the slope's own walls would then be entered under the wrong element.
        for (std::size_t k : keptSlopeWalls) readWall(k, ImportNoteKind::SlopeWallKept);
        while (next < records_.size()) {
            const int type = records_[next].type();
            if (type == 5) {
                readWall(next, ImportNoteKind::SlopeWallKept);
                next++;
            } else if (type == 2 || type == 6) {
                // Steps over the wall and the end points it took in: with two end points, next
                // moves on by 3.
                next += 1 + static_cast<std::size_t>(readWall(next, ImportNoteKind::ApproximatedWall));
            } else {
                // The list still belongs to the builder here, since out_->list is set only on
                // success.
                freeList(list_);
                return refuseOrder(next, 2, refusal);
            }
        }
        out_->list = list_;
        return true;
    }

private:
    // The largest index there is, so it fails the size check in append and no record is entered.
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    bool expectType(std::size_t k, int type, ImportRefusal* refusal)
    {
        if (k < records_.size() && records_[k].type() == type) return true;
        return refuseOrder(k, type, refusal);
    }

    // Returns false so that callers can return its result directly. Records count from 1 in the
    // refusal. When the records run out, found is -1 and the position is that of the last record,
    // or 0 if there are none.
    bool refuseOrder(std::size_t k, int expected, ImportRefusal* refusal)
    {
        *refusal = ImportRefusal{};
        refusal->fault = ImportFault::RecordOrder;
        refusal->course = n_;
        refusal->record = static_cast<int>(k + 1);
        refusal->expected = expected;
        refusal->found = k < records_.size() ? records_[k].type() : -1;
        refusal->position = k < records_.size() ? records_[k].position : (records_.empty() ? 0 : records_.back().position);
        return false;
    }

    // Elements must be added through here once the head exists, so that last_ and position_ stay
    // in step.
    element* append(std::int16_t id, std::size_t record)
    {
        last_ = appendElement(last_, id);
        position_++;
        if (record < out_->recordElement.size()) out_->recordElement[record] = position_;
        return last_;
    }

    void note(ImportNoteKind kind, std::size_t k, int element)
    {
        ImportNote n;
        n.kind = kind;
        n.course = n_;
        n.record = static_cast<int>(k + 1);
        n.element = element;
        n.position = records_[k].position;
        notes_->push_back(n);
        out_->noted[k] = true;
    }

    void readSettings(const DataRecord& r, element* screen)
    {
        // One bit for each setting: flags of 5 set rolling and angle and leave bounce at STANDARD.
        // The angle is taken as it stands, without unpacking digits.
        const long long flags = r.value[1];
        screenRolling(*screen) = energyOf(r, 2, 3, (flags & 1) != 0);
        screenBounce(*screen) = energyOf(r, 4, 5, (flags & 2) != 0);
        screenAngle(*screen) = (flags & 4) != 0 ? word16(r.value[6]) : STANDARD;
    }

    // The slope and the walls around it that follow; those that are not the
    // ones the slope implies stay walls, read after it.
    void readSlope(std::size_t* next, std::vector<std::size_t>* kept)
    {
        const DataRecord& r = records_[*next];
        element* slope = append(ID_SLOPE, *next);
        slopeX(*slope) = word16(r.value[2]);
        slopeY(*slope) = word16(r.value[3]);
        slopeLength(*slope) = word16(r.value[4]);
        slopeWidth(*slope) = word16(r.value[5]);
        slopeHeight(*slope) = word16(r.value[6]);
        ++*next;
        // Needs the slope's coordinates, so it comes after they are filled in.
        const std::vector<DataRecord> implied = slopeWallsOf(*slope);
        // Compares in order, first wall with first implied wall, and takes no more records than
        // there are implied walls. Further type 5 records are left to the loop in build().
        for (std::size_t k = 0; k < implied.size() && *next < records_.size() && records_[*next].type() == 5; k++, ++*next) {
            // A matching wall makes no element of its own; its record points at the slope.
            if (sameRecord(records_[*next], implied[k])) out_->recordElement[*next] = position_;
            else kept->push_back(*next);
        }
    }

    // The wall of record k and its end points; returns how many records
    // after it were its end points.
    int readWall(std::size_t k, ImportNoteKind ifNotReproduced)
    {
        const DataRecord* next1 = k + 1 < records_.size() ? &records_[k + 1] : nullptr;
        const DataRecord* next2 = k + 2 < records_.size() ? &records_[k + 2] : nullptr;
        // A kept slope wall takes no end points: the export never writes any
        // after one.
        if (records_[k].type() == 5) next1 = next2 = nullptr;
        // build() reads the slope before any wall, so the list already holds it when there is one.
        FoundWall found = findWallEnds(records_[k], next1, next2, findSlope(list_));
        element* wall = append(ID_WALL, k);
        wallX1(*wall) = word16(found.x1);
        wallY1(*wall) = word16(found.y1);
        wallX2(*wall) = word16(found.x2);
        wallY2(*wall) = word16(found.y2);
        wallEndPoint1(*wall) = found.endPoint1 ? 1 : 0;
        wallEndPoint2(*wall) = found.endPoint2 ? 1 : 0;
        for (int e = 1; e <= found.endPointRecords; e++) out_->recordElement[k + static_cast<std::size_t>(e)] = position_;

        // The statistics cover only walls of types 2 and 6, and add to what the caller's object
        // already holds.
        if (records_[k].type() != 5) {
            stats_->walls++;
            if (found.searched) stats_->beyondIdeal++;
            if (found.distance > stats_->farthest) stats_->farthest = found.distance;
            if (!found.reproduced) stats_->approximated++;
        }
        // A kept slope wall is noted even when it is reproduced exactly; other walls only when
        // they are not.
        if (records_[k].type() == 5) note(ImportNoteKind::SlopeWallKept, k, position_);
        else if (!found.reproduced) note(ifNotReproduced, k, position_);
        // The end points share their wall's fate: a wall with two of them gives three notes, all
        // naming the same element.
        if (!found.reproduced)
            for (int e = 1; e <= found.endPointRecords; e++) note(ImportNoteKind::ApproximatedWall, k + static_cast<std::size_t>(e), position_);
        return found.endPointRecords;
    }

    const CourseData& records_;
    int n_;
    ImportedCourse* out_;
    std::vector<ImportNote>* notes_;
    WallSearchStats* stats_;
    element* list_ = nullptr;
    element* last_ = nullptr;
    int position_ = 1;
};

}  // namespace

// On success out->list holds the new list, which passes to the caller; on failure it is not set
// and *refusal says why. Notes are appended to *notes, and n only labels notes and refusals.
bool importCourse(const CourseData& records, int n, ImportedCourse* out, std::vector<ImportNote>* notes,
                  WallSearchStats* stats, ImportRefusal* refusal)
{
    CourseBuilder builder(records, n, out, notes, stats);
    return builder.build(refusal);
}

}  // namespace qxl
