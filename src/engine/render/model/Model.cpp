/*
 * Turns a flat list of nodes, linked by the index of their parent, into a tree of game objects,
 * and answers questions about the model at rest. A node with a negative parent is a root: it
 * stands for the object passed in, its own pose and hidden flag are ignored, and every walk up the
 * tree ends there.
 */
#include "engine/render/model/Model.h"

#include "engine/render/Boxes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/model/ModelMotion.h"

namespace QuorvexGames::Engine {

void Model::AddTo(GameObject& root) const {
    std::vector<GameObject*> objects;
    ModelMotion* motion = nullptr;
    for (const Node& node : Nodes) {
        // Parents must come before their children in `Nodes`, as the object of the parent is
        // looked up here.
        GameObject& object = node.Parent < 0 ? root : objects[node.Parent]->CreateChild(node.Name);
        objects.push_back(&object);
        if (node.Shape)
            object.AddComponent<MeshRenderer>(node.Shape, node.Finish).CastsShadow = node.CastsShadow;
        if (node.Parent < 0)
            continue;
        object.GetTransform().SetLocalPosition(node.Position);
        object.GetTransform().SetLocalRotation(node.Rotation);
        object.SetActive(!node.Hidden);
        if (!node.Motions.empty()) {
            // One component on the root drives all moving nodes, and a model without motions gets
            // none.
            if (!motion)
                motion = &root.AddComponent<ModelMotion>();
            motion->Add(object.GetTransform(), node.Motions);
        }
    }
}

GameObject& Model::CreateUnder(GameObject& parent) const {
    GameObject& root = parent.CreateChild(Name);
    AddTo(root);
    return root;
}

const Model::Node* Model::Find(std::string_view name) const {
    // The first match wins when names repeat.
    const auto found = std::ranges::find(Nodes, name, &Node::Name);
    return found == Nodes.end() ? nullptr : &*found;
}

Mat4 Model::RestPose(const Node& node) const {
    return node.Parent < 0 ? Mat4(1) : RestPose(Nodes[node.Parent]) * Placement(node.Position, node.Rotation);
}

bool Model::IsShown(const Node& node, std::span<const std::string> revealed) const {
    // A hidden ancestor hides everything below it. Revealing a name lifts only that node's own
    // flag, so hidden ancestors have to be named too.
    return node.Parent < 0 ||
           ((!node.Hidden || std::ranges::count(revealed, node.Name) > 0) && IsShown(Nodes[node.Parent], revealed));
}

Bounds Model::RestBounds() const {
    Bounds box = NoBounds;
    for (const Node& node : Nodes)
        if (node.Shape && IsShown(node))
            box = Union(box, Transformed(node.Shape->Box, RestPose(node)));
    // With nothing shown, the box is still `NoBounds`, so default bounds are given instead.
    return IsEmpty(box) ? Bounds{} : box;
}

int Model::Triangles() const {
    int triangles = 0;
    for (const Node& node : Nodes)
        if (node.Shape && IsShown(node))
            triangles += node.Shape->Triangles();
    return triangles;
}

} // namespace QuorvexGames::Engine
