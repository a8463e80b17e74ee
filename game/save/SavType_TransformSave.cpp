#include "game/save/SavType_TransformSave.h"

#include "game/save/SaveProperties.h"

#include <array>

namespace game {

const SavType_TransformSave SavType_TransformSave::Instance;

void SavType_TransformSave::Write(platform::SaveWriter& writer, const TransformSave& record) const {
    writer.WriteVector3(SAV_POSITION, save::ToSave(record.Position));
    writer.WriteQuaternion(SAV_ROTATION, save::ToSave(record.Rotation));
}

void SavType_TransformSave::ReadInto(platform::SaveReader& reader, TransformSave& record) const {
    static constexpr std::array<save::PropertyRead<TransformSave>, 2> PROPERTIES{{
        {SAV_POSITION, [](platform::SaveReader& r, TransformSave& t) { save::ReadVector3(r, t.Position); }},
        {SAV_ROTATION, [](platform::SaveReader& r, TransformSave& t) { save::ReadQuaternion(r, t.Rotation); }},
    }};
    save::ReadProperties<TransformSave>(reader, record, PROPERTIES);
}

}  // namespace game
