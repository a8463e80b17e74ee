#include "game/pets/PetNameData.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace game {

bool PetNameData::HasAnotherName() const {
    const size_t last = static_cast<size_t>(_lastIndex);
    const std::string& current = last < _names.size() ? _names[last] : _names.front();
    return std::any_of(_names.begin(), _names.end(), [&current](const std::string& n) { return n != current; });
}

std::string PetNameData::GetRandomName() {
    if (_names.empty()) return FALLBACK_NAME;
    const int count = static_cast<int>(_names.size());
    // Redrawing until the index changes could never end with one name; the names must differ too,
    // or a list of equal names would still repeat itself.
    if (!HasAnotherName()) return _names.front();
    engine::Random& random = engine::Runtime::Get().GetRandom();
    const std::string previous = _lastIndex < count ? _names[static_cast<size_t>(_lastIndex)] : std::string();
    int index = _lastIndex;
    while (index == _lastIndex || _names[static_cast<size_t>(index)] == previous) index = random.Range(0, count);
    _lastIndex = index;
    return _names[static_cast<size_t>(index)];
}

void PetNameData::Describe(engine::TypeBuilder<PetNameData>& t) { t.Field("_names", &PetNameData::_names); }

}  // namespace game
