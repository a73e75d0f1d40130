/*
 * Sets the physics up from a single table: one row per layer, with its name and the layers it
 * meets. The rows are walked twice, first to name and clear each layer and then to add the
 * meetings, so that no clearing can undo a pair already added.
 */
#include "combat/GameLayers.h"

#include "engine/physics/Physics.h"

namespace QuorvexGames::Valdrune {

void GameLayers::SetUp() {
    struct Definition {
        int Layer;
        const char* Name;
        LayerMask Meets; ///< Each pair is listed once, on either side.
    };
    constexpr LayerMask Solid = StopsWalking | MaskOf(Floor);
    constexpr Definition Definitions[] = {
        {Default, "Default", Solid},
        {Robot, "Robot", Solid | MaskOf(Robot)},
        {Projectile, "Projectile", StopsShots},
        {Debries, "Debries", Solid},
        {Detection, "Detection", MaskOf(Robot, Chest)},
        {Wall, "Wall", 0},
        {Chest, "Chest", 0},
        {Barrier, "Barrier", 0},
        {Floor, "Floor", 0},
        {Pickup, "Pickup", MaskOf(Default, Robot, Wall)},
        {Cover, "Cover", MaskOf(Default, Robot)},
        {Booster, "Booster", Damageable},
        {MergeGrid, "MergeGrid", 0},
        {Hangar, "Hangar", 0},
    };

    for (const Definition& definition : Definitions) {
        Layers::SetName(definition.Layer, definition.Name);
        Physics::SetCollisionMask(definition.Layer, 0);
    }
    // Adds to the present mask instead of replacing it, which keeps pairs set from the other side:
    // Wall's own row is 0, and its meeting with Robot comes from Robot's row.
    for (const Definition& definition : Definitions)
        Physics::SetCollisionMask(definition.Layer, Physics::CollisionMask(definition.Layer) | definition.Meets);

    // Robots are toys nine units tall, and should fall like toys.
    Physics::Instance().Gravity = {0, -60, 0};
}

} // namespace QuorvexGames::Valdrune
