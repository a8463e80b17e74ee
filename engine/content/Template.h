#pragma once

#include "engine/content/Asset.h"

#include <memory>

namespace engine {

// A tree of objects that can be instantiated any number of times (content/templates/*.json):
//   {"format": 1, "type": "Template", "object": {"name": "Bed", "components": [...]}}
class Template : public Asset {
public:
    void ReadContent(const Json& document, LoadContext& ctx) override;
    const Json& Root() const { return *_root; }

private:
    std::shared_ptr<const Json> _root;
};

}  // namespace engine
