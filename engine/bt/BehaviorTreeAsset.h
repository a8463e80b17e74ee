#pragma once

#include "engine/bt/TaskStatus.h"
#include "engine/content/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetDatabase;
class BehaviorTree;
class TreeInstance;
struct TypeInfo;
struct VariableType;

// A behaviour tree as content (content/trees/*.json), shared and read-only; each animal runs
// its own TreeInstance of it.
//   {"format": 1, "type": "BehaviorTreeAsset",
//    "variables": [{"name": "Hungry", "type": "SharedFloat", "value": 0}],
//    "root": {"type": "Selector", "name": "Needs", "abort": "lowerPriority", "children": [...]}}
// A node is a registered node type with its inputs as fields, an optional "name", and its
// children: "children" (composites), "child" (decorators), "condition" and "child"
// (ConditionalEvaluator). {"type": "Subtree", "tree": "trees/wander.json"} runs another file's
// tree in place, on this tree's variables (the two files' variables are merged by name).
class BehaviorTreeAsset : public Asset {
public:
    struct VariableDecl {
        std::string name;
        const VariableType* type = nullptr;
        std::shared_ptr<const Json> value;  // null: the kind's default
    };

    void ReadContent(const Json& document, LoadContext& ctx) override;
    // Builds one instance, which binds every input: a broken binding is refused here.
    void Validate(LoadContext& ctx) override;

    // A new instance for a tree component, its nodes awake.
    std::unique_ptr<TreeInstance> Instantiate(BehaviorTree& component) const;
    // This file's variables and its subtrees', in declaration order.
    const std::vector<VariableDecl>& Variables() const { return _variables; }
    size_t NodeCount() const { return _nodes.size(); }

private:
    friend class TreeBuilder;

    struct NodeDesc {
        const TypeInfo* type = nullptr;
        std::string label;
        std::string path;
        AbortType abort = AbortType::None;
        std::shared_ptr<const Json> fields;
        std::vector<size_t> children;
        const BehaviorTreeAsset* subtree = nullptr;
    };

    void ReadVariables(const Json& list, LoadContext& ctx);
    size_t ReadNode(const Json& node, const std::string& parentPath, LoadContext& ctx);
    void ReadChildren(size_t index, int childCount, const Json& node, LoadContext& ctx);
    void ReadSubtree(size_t index, const Json& node, LoadContext& ctx);
    void MergeSubtreeVariables(LoadContext& ctx);
    void Build(TreeInstance& instance, LoadContext& ctx) const;

    std::vector<NodeDesc> _nodes;  // depth first, root first
    std::vector<VariableDecl> _variables;
    AssetDatabase* _assets = nullptr;
    bool _reading = false;
};

}  // namespace engine
