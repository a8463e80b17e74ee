#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "platform/time/DateTime.h"

#include <string>

namespace game {

// A test aid for the calendar: a local time taken at start that buttons move by the hour, logged
// each time as a long date and a long time.
class DateTimeTest : public engine::Component {
public:
    static constexpr int SECONDS_PER_HOUR = 3600;

    const platform::DateTime& Stored() const { return _dateTime; }
    void AddHour();
    void RemoveHour();
    // "Sunday, December 27, 2026 9:05:08 PM".
    static std::string LongDateAndTime(const platform::DateTime& dateTime);

    void Start() override;

    static void Describe(engine::TypeBuilder<DateTimeTest>& t);

private:
    void MoveBy(int seconds);

    platform::DateTime _dateTime;
};

}  // namespace game
