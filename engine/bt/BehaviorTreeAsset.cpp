/*
 * Turns a tree file into a flat list of node descriptions, and those into live nodes. ReadContent
 * reads the variables, walks the nodes from the root through ReadNode and ReadChildren, and takes
 * in the variables of referenced trees last. Build hands the descriptions to TreeBuilder, which
 * makes the variables before the nodes because inputs look them up by name. Validate and
 * Instantiate share that path, so bindings are checked by the same code that makes them. The code
 * relies on Fail not returning: pointers are dereferenced straight after the checks that call it.
 */
#include "engine/bt/BehaviorTreeAsset.h"

#include "engine/bt/Node.h"
#include "engine/bt/SharedVariable.h"
#include "engine/bt/TreeInstance.h"
#include "engine/bt/composites/Composite.h"
#include "engine/bt/decorators/Decorator.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/LoadContext.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace engine {

namespace {

// The keys of a node that are not its fields; its children are taken out of its fields before.
constexpr std::initializer_list<const char*> NODE_KEYS = {"type", "name", "abort"};
// "tree" is consumed by ReadSubtree, so it must not be taken for a field of the node.
constexpr std::initializer_list<const char*> SUBTREE_KEYS = {"type", "name", "tree"};

const std::array<std::pair<const char*, AbortType>, 4> ABORT_NAMES{{{"none", AbortType::None},
                                                                     {"self", AbortType::Self},
                                                                     {"lowerPriority", AbortType::LowerPriority},
                                                                     {"both", AbortType::Both}}};

// Visits inherited fields before the type's own, recursively; a base that is not registered is
// skipped along with its fields.
void ForEachField(const TypeInfo& type, const std::function<void(const FieldInfo&)>& visit) {
    for (const std::type_index base : type.bases) {
        if (const TypeInfo* info = TypeRegistry::Instance().Find(base)) ForEachField(*info, visit);
    }
    for (const FieldInfo& field : type.fields) visit(field);
}

// A probe of the node type, to learn its shape; null when the type is not a node that can be made.
std::unique_ptr<Node> MakeNode(const TypeInfo& type) {
    if (!type.create) return nullptr;
    std::unique_ptr<Object> made = type.create();
    if (auto* node = dynamic_cast<Node*>(made.get())) {
        // Ownership passes on only after the cast succeeds; an object that is not a node is still
        // held by made and destroyed on return.
        made.release();
        return std::unique_ptr<Node>(node);
    }
    return nullptr;
}

const Json& RequireMember(const Json& object, const char* key, LoadContext& ctx) {
    const Json* member = json::Member(object, key);
    if (!member) {
        ctx.SetField(key);
        ctx.Fail("missing");
    }
    return *member;
}

}  // namespace

// Puts an instance together from the descriptions: nodes made and read, inputs bound to the
// instance's variables, children linked. At load it runs once against the file to refuse broken
// bindings; later builds of the same asset cannot fail.
class TreeBuilder {
public:
    TreeBuilder(TreeInstance& instance, LoadContext& ctx) : _instance(instance), _ctx(ctx) {}

    void AddVariables(const BehaviorTreeAsset& asset) {
        for (const BehaviorTreeAsset::VariableDecl& decl : asset.Variables()) {
            VariableBase& variable = _instance._variables.Add(decl.name, *decl.type);
            // A declaration has a value only if ReadVariables found a read function for its kind,
            // so read is not null here.
            if (decl.value) decl.type->read(variable, *decl.value, _ctx);
        }
    }

    // Makes the node at index and, depth first, everything below it. The instance's variables must
    // already exist, since BindInputs looks them up.
    Node& Build(const BehaviorTreeAsset& asset, size_t index, Node* parent) {
        const BehaviorTreeAsset::NodeDesc& desc = asset._nodes[index];
        std::unique_ptr<Node> made = MakeNode(*desc.type);
        Node& node = *made;
        // The instance owns its nodes through this flat list; parent and child links are plain
        // pointers. The reference stays valid as the list grows, because only the unique_ptrs
        // move.
        _instance._nodes.push_back(std::move(made));
        node._instance = &_instance;
        node._parent = parent;
        node._label = desc.label;
        // Only the outermost call has no parent, so the root of a referenced tree does not replace
        // the instance's root.
        if (!parent) _instance._root = &node;

        _ctx.SetObject(desc.path);
        content::ReadFields(*desc.type, static_cast<Object*>(&node), *desc.fields, _ctx,
                            desc.subtree ? SUBTREE_KEYS : NODE_KEYS);
        // Must follow ReadFields, which fills in the inputs that are bound here.
        BindInputs(*desc.type, node);
        if (Composite* composite = node.AsComposite()) composite->SetAbortType(desc.abort);
        for (const size_t child : desc.children) node._children.push_back(&Build(asset, child, &node));
        // Entry 0 of the referenced asset is its root. It becomes the child of this node and binds
        // to the same instance's variables, which include its own after the merge at load.
        if (desc.subtree) node._children.push_back(&Build(*desc.subtree, 0, &node));
        return node;
    }

private:
    void BindInputs(const TypeInfo& type, Node& node) {
        ForEachField(type, [&](const FieldInfo& field) {
            // InputOf takes a void*, so the cast decides which base's address is passed; it is the
            // same one ReadFields gets.
            InputBase* input = InputOf(field, static_cast<Object*>(&node));
            if (!input) return;
            const std::string error = input->Bind(_instance._variables);
            if (error.empty()) return;
            _ctx.SetField(type.name + "." + field.name);
            _ctx.Fail(error);
        });
        // Runs after the loop so that the node can judge its inputs together, with each one bound.
        if (const std::string error = node.CheckInputs(); !error.empty()) _ctx.Fail(error);
    }

    TreeInstance& _instance;
    LoadContext& _ctx;
};

void BehaviorTreeAsset::ReadContent(const Json& document, LoadContext& ctx) {
    _assets = ctx.Assets();
    // Stays set while referenced trees load, so that ReadSubtree can recognise a tree that leads
    // back to one still being read.
    _reading = true;
    for (const auto& [key, value] : document.items()) {
        if (key == "format" || key == "type" || key == "guid" || key == "variables" || key == "root") continue;
        ctx.SetField(key);
        ctx.Fail("no such field");
    }
    if (const Json* variables = json::Member(document, "variables")) ReadVariables(*variables, ctx);
    ReadNode(RequireMember(document, "root", ctx), "", ctx);
    // Needs both the subtree links left by ReadNode and this file's own variables, whose
    // declarations take precedence.
    MergeSubtreeVariables(ctx);
    _reading = false;
}

void BehaviorTreeAsset::ReadVariables(const Json& list, LoadContext& ctx) {
    ctx.SetField("variables");
    content::RequireArray(list, ctx);
    for (const Json& entry : list) {
        const Json* name = json::Member(entry, "name");
        if (!name || !name->is_string() || name->get_ref<const std::string&>().empty()) {
            ctx.Fail("each variable needs a \"name\", found " + json::Describe(entry));
        }
        VariableDecl decl{name->get<std::string>()};
        ctx.SetField("variables." + decl.name);
        const auto same = [&](const VariableDecl& d) { return d.name == decl.name; };
        if (std::any_of(_variables.begin(), _variables.end(), same)) ctx.Fail("the variable is declared twice");
        const Json* kind = json::Member(entry, "type");
        if (!kind || !kind->is_string()) ctx.Fail("the variable needs a \"type\"");
        decl.type = VariableTypes::Instance().Find(kind->get<std::string>());
        if (!decl.type) ctx.Fail("unknown variable type \"" + kind->get<std::string>() + "\"");
        if (const Json* value = json::Member(entry, "value")) {
            if (!decl.type->read) ctx.Fail("a " + decl.type->name + " cannot be given a value in a tree file");
            // A trial read into a throwaway variable refuses a bad value at load; the JSON is kept
            // and read again for each instance.
            decl.type->read(*decl.type->Create(), *value, ctx);
            decl.value = std::make_shared<const Json>(*value);
        }
        _variables.push_back(std::move(decl));
    }
    ctx.SetField("");
}

// Appends the node and its descendants to _nodes and returns the node's index. Paths grow by
// label: a child "Eat" under the root "Needs" gets "Needs/Eat".
size_t BehaviorTreeAsset::ReadNode(const Json& node, const std::string& parentPath, LoadContext& ctx) {
    // The node's own label is not known yet, so early errors are reported against its parent.
    ctx.SetObject(parentPath.empty() ? "(root)" : parentPath);
    if (!node.is_object()) ctx.Fail("expected a node, found " + json::Describe(node));
    const Json& typeName = RequireMember(node, "type", ctx);
    if (!typeName.is_string()) ctx.Fail("expected a node type, found " + json::Describe(typeName));
    const Json* name = json::Member(node, "name");
    if (name && !name->is_string()) {
        ctx.SetField("name");
        ctx.Fail("expected text, found " + json::Describe(*name));
    }

    NodeDesc desc;
    desc.label = name ? name->get<std::string>() : typeName.get<std::string>();
    desc.path = parentPath.empty() ? desc.label : parentPath + "/" + desc.label;
    // The copy leaves out the nested nodes, which are described by entries of their own, and lets
    // builds read the fields after the document is gone.
    Json fields = node;
    for (const char* key : {"children", "child", "condition"}) fields.erase(key);
    desc.fields = std::make_shared<const Json>(std::move(fields));
    ctx.SetObject(desc.path);
    ctx.SetField("type");
    desc.type = TypeRegistry::Instance().Find(typeName.get<std::string>());
    // ChildCount, AsComposite and the Subtree check need a real object, so one is made for the
    // length of this call.
    const std::unique_ptr<Node> probe = desc.type ? MakeNode(*desc.type) : nullptr;
    if (!probe) ctx.Fail("unknown task type \"" + typeName.get<std::string>() + "\"");
    ctx.SetField("");

    if (const Json* abort = json::Member(node, "abort")) {
        ctx.SetField("abort");
        // A value that is not text matches no entry and ends in the same error as an unknown name.
        const auto found = std::find_if(ABORT_NAMES.begin(), ABORT_NAMES.end(),
                                        [&](const auto& entry) { return abort->is_string() && *abort == entry.first; });
        if (!probe->AsComposite()) ctx.Fail("only composites take an abort type");
        if (found == ABORT_NAMES.end()) ctx.Fail("expected none, self, lowerPriority or both, found " + json::Describe(*abort));
        desc.abort = found->second;
        ctx.SetField("");
    }

    // Taken before the push and before any child is read, so a parent precedes its descendants and
    // the root is entry 0, where Build starts.
    const size_t index = _nodes.size();
    const bool isSubtree = dynamic_cast<const Subtree*>(probe.get()) != nullptr;
    _nodes.push_back(std::move(desc));
    if (isSubtree) {
        ReadSubtree(index, node, ctx);
    } else {
        ReadChildren(index, probe->ChildCount(), node, ctx);
    }
    return index;
}

// Checks the node's child keys against childCount, then reads the children in order. A negative
// count needs a non-empty "children" list, 0 allows no child key, 1 needs "child", and 2 needs
// "condition" and "child".
void BehaviorTreeAsset::ReadChildren(size_t index, int childCount, const Json& node, LoadContext& ctx) {
    // A copy, because ReadNode appends to _nodes and may move the description this path belongs
    // to.
    const std::string path = _nodes[index].path;
    std::vector<const Json*> children;
    const Json* list = json::Member(node, "children");
    const Json* child = json::Member(node, "child");
    const Json* condition = json::Member(node, "condition");
    const auto refuse = [&](const char* field, const char* what) {
        ctx.SetObject(path);
        ctx.SetField(field);
        ctx.Fail(what);
    };
    if (childCount < 0) {
        if (!list || !list->is_array() || list->empty()) refuse("children", "a composite needs a list of children");
        for (const Json& each : *list) children.push_back(&each);
    } else if (list) {
        refuse("children", "only composites take a list of children");
    }
    if (childCount >= 2) {
        if (!condition) refuse("condition", "missing");
        // The condition goes in before the child, so with a count of 2 it is child 0 and the
        // guarded node is child 1.
        children.push_back(condition);
    } else if (condition) {
        refuse("condition", "only a conditional evaluator takes a condition");
    }
    if (childCount >= 1) {
        if (!child) refuse("child", "a decorator needs a child");
        children.push_back(child);
    } else if (child) {
        refuse("child", "this node takes no child");
    }
    for (const Json* each : children) {
        const size_t childIndex = ReadNode(*each, path, ctx);
        // The entry is looked up by index after each ReadNode call; a reference held across the
        // call could dangle once _nodes reallocates.
        _nodes[index].children.push_back(childIndex);
    }
}

void BehaviorTreeAsset::ReadSubtree(size_t index, const Json& node, LoadContext& ctx) {
    ctx.SetField("tree");
    const Json& path = RequireMember(node, "tree", ctx);
    if (!path.is_string()) ctx.Fail("expected a tree file, found " + json::Describe(path));
    if (!_assets) ctx.Fail("trees cannot be referenced here");
    auto* subtree = dynamic_cast<BehaviorTreeAsset*>(&_assets->LoadOrFail(path.get<std::string>(), ctx));
    if (!subtree) ctx.Fail("\"" + path.get<std::string>() + "\" is not a behaviour tree");
    // If A refers to B and B back to A, A is still reading when B reaches it, and the load is
    // refused here. Without this, Build would recurse without end.
    if (subtree->_reading) ctx.Fail("\"" + path.get<std::string>() + "\" leads back to this tree");
    _nodes[index].subtree = subtree;
    ctx.SetField("");
}

// Adds the variables of directly referenced trees; theirs already include those of the trees below
// them, merged when they were read. On a shared name and type this tree's declaration wins: with
// "Hungry" at 0 here and 1 there, instances start at 0.
void BehaviorTreeAsset::MergeSubtreeVariables(LoadContext& ctx) {
    for (const NodeDesc& desc : _nodes) {
        if (!desc.subtree) continue;
        for (const VariableDecl& theirs : desc.subtree->_variables) {
            const auto ours = std::find_if(_variables.begin(), _variables.end(),
                                           [&](const VariableDecl& d) { return d.name == theirs.name; });
            if (ours == _variables.end()) {
                // Cannot disturb the loop over theirs, as a tree that refers to itself was refused
                // in ReadSubtree.
                _variables.push_back(theirs);
            } else if (ours->type->type != theirs.type->type) {
                ctx.SetObject(desc.path);
                ctx.SetField("tree");
                ctx.Fail("the variable \"" + theirs.name + "\" is a " + theirs.type->name + " there and a " +
                         ours->type->name + " here");
            }
        }
    }
}

void BehaviorTreeAsset::Build(TreeInstance& instance, LoadContext& ctx) const {
    TreeBuilder builder(instance, ctx);
    builder.AddVariables(*this);
    // Index 0 is the root, and the null parent marks it as the instance's root.
    builder.Build(*this, 0, nullptr);
    ctx.SetObject("");
    ctx.SetField("");
}

void BehaviorTreeAsset::Validate(LoadContext& ctx) {
    // There is no component behind this instance, so whatever runs during a build, CheckInputs
    // included, must not call Owner() or Tree() on a node. The nodes are not awakened, and the
    // instance is dropped on return.
    TreeInstance check(*this, nullptr);
    Build(check, ctx);
}

std::unique_ptr<TreeInstance> BehaviorTreeAsset::Instantiate(BehaviorTree& component) const {
    auto instance = std::make_unique<TreeInstance>(*this, &component);
    LoadContext ctx(Path(), _assets);
    Build(*instance, ctx);
    // Comes after the whole build, so OnAwake finds inputs bound and children linked.
    instance->Awake();
    return instance;
}

}  // namespace engine
