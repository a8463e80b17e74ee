#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class TrackEndPanel;
class TrackRuntimePanel;

// The track's own screen: switches from the countdown to the running panel and on to the end
// panel, hiding the stick and the jump button at the end.
class TrackUIController : public engine::Component {
public:
    game::TrackRuntimePanel* TrackRuntimePanel() const;

    void ShowRuntimePanel() const;
    void ShowEndPanel() const;

    static void Describe(engine::TypeBuilder<TrackUIController>& t);

private:
    engine::Ref<engine::GameObject> _petController;
    engine::Ref<TrackEndPanel> _trackEndPanel;
    engine::Ref<game::TrackRuntimePanel> _trackRuntimePanel;
};

}  // namespace game
