// Builds UBehaviorTree objects from "Type": "BehaviorTree" assets, named after the asset:
//   { "Type": "BehaviorTree", "BlackboardAsset": "/Game/AI/BB_Enemy",
//     "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Name": "Root",
//               "Services": [ { "Class": "/Game/AI/BTS_Look", "Properties": { "Interval": 0.3 } } ],
//               "Children": [
//                 { "Class": "/Script/AIModule.BTTask_Wait", "Properties": { "WaitTime": 2 },
//                   "Decorators": [ { "Class": "/Script/AIModule.BTDecorator_Blackboard",
//                                     "Properties": { "BlackboardKey": "EnemyState", "ArithmeticOperation": "Equal",
//                                                     "IntValue": 1, "FlowAbortMode": "Self" } } ] },
//                 { "Class": "/Script/AIModule.BTComposite_Sequence", "Children": [ ... ] } ] } }
// Every node names its class (a native one or a data class below it) and may give a "Name" and "Properties"; the
// root and the "Children" of composites are composites or tasks, and a child's "Decorators" guard its link;
// composites and tasks carry "Services". A key selector property is written as the key's name, which must be a key
// of the blackboard of a type the node accepts. The nodes are made once the data classes they use have their
// defaults; then the tree is checked as a whole (parallels, abort modes, shared nodes).

#include "Assets/AssetKindRegistration.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "Properties/PropertyValueReader.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <map>

namespace
{
	/** Where a node sits in the tree, which decides its base class and its keys. */
	enum class ENodeSlot : uint8
	{
		Root,
		Child,
		Decorator,
		Service,
	};

	/** One node as the file writes it, with the places messages about it point at. */
	struct FNodeFile
	{
		UClass* Class = nullptr;
		FString NodeName;
		const FJsonValue* Json = nullptr;
		FString Field;
		const FJsonValue* Properties = nullptr;
		const FJsonValue* ChildrenJson = nullptr;
		TArray<FNodeFile> Decorators;
		TArray<FNodeFile> Services;
		TArray<FNodeFile> Children;
	};

	bool ReadNode(const FContentValue& Value, ENodeSlot Slot, FNodeFile& Node);

	bool ReadNodeList(const FContentObject& Entry, std::string_view Key, ENodeSlot Slot, const FString& Expected, TArray<FNodeFile>& Out)
	{
		return Entry.Optional(Key).ForEachElement(Expected, [&Out, Slot](const FContentValue& Element, int32)
		{
			return ReadNode(Element, Slot, Out.Emplace_GetRef());
		});
	}

	/** The node's class, checked against its slot; What names the node for messages about its keys. */
	bool ReadNodeClass(const FContentValue& Value, ENodeSlot Slot, UClass*& Out, FString& OutWhat)
	{
		const UClass* Base = Slot == ENodeSlot::Decorator ? UBTDecorator::StaticClass() : Slot == ENodeSlot::Service ? UBTService::StaticClass() : UBTNode::StaticClass();
		if (!Value.ReadClass(Out, Base))
		{
			return false;
		}
		if (Out->HasAnyClassFlags(CLASS_Abstract))
		{
			return Value.Fail("class " + Out->GetName() + " is abstract");
		}
		const bool bComposite = Out->IsChildOf(UBTCompositeNode::StaticClass());
		switch (Slot)
		{
		case ENodeSlot::Root:
			OutWhat = "the root node";
			return bComposite || Value.Fail("the root is a composite; " + Out->GetName() + " is not one");
		case ENodeSlot::Child:
			OutWhat = bComposite ? "a composite node" : "a task node";
			return bComposite || Out->IsChildOf(UBTTaskNode::StaticClass()) || Value.Fail("a child is a composite or a task; " + Out->GetName() + " is neither");
		case ENodeSlot::Decorator:
			OutWhat = "a decorator";
			return true;
		case ENodeSlot::Service:
			OutWhat = "a service";
			return true;
		}
		return false;
	}

	bool ReadNode(const FContentValue& Value, ENodeSlot Slot, FNodeFile& Node)
	{
		FContentObject Entry;
		FString What;
		if (!Value.ReadObject(Entry, "an object {\"Class\", ...}") || !ReadNodeClass(Entry.Required("Class"), Slot, Node.Class, What))
		{
			return false;
		}
		const bool bComposite = Node.Class->IsChildOf(UBTCompositeNode::StaticClass());
		bool bKeysRead = false;
		switch (Slot)
		{
		case ENodeSlot::Root:
			bKeysRead = Entry.CheckKeys({ "Class", "Name", "Properties", "Services", "Children" }, What);
			break;
		case ENodeSlot::Child:
			bKeysRead = bComposite ? Entry.CheckKeys({ "Class", "Name", "Properties", "Decorators", "Services", "Children" }, What)
								   : Entry.CheckKeys({ "Class", "Name", "Properties", "Decorators", "Services" }, What);
			break;
		case ENodeSlot::Decorator:
		case ENodeSlot::Service:
			bKeysRead = Entry.CheckKeys({ "Class", "Name", "Properties" }, What);
			break;
		}
		FContentObject Properties;
		if (!bKeysRead ||
			!Entry.Optional("Name").Read(Node.NodeName) ||
			!Entry.Optional("Properties").ReadObject(Properties, "an object of property values") ||
			!ReadNodeList(Entry, "Decorators", ENodeSlot::Decorator, "an array of decorators", Node.Decorators) ||
			!ReadNodeList(Entry, "Services", ENodeSlot::Service, "an array of services", Node.Services) ||
			!ReadNodeList(Entry, "Children", ENodeSlot::Child, "an array of child nodes", Node.Children))
		{
			return false;
		}
		Node.Json = &Value.GetJson();
		Node.Field = Value.GetField();
		Node.Properties = Properties.IsPresent() ? &Properties.AsValue().GetJson() : nullptr;
		Node.ChildrenJson = Value.GetJson().Find("Children");
		return true;
	}

	/** Makes the nodes of a read tree and reports any problem at the place in the file that causes it. */
	class FTreeBuilder
	{
	public:
		FTreeBuilder(UBehaviorTree& InTree, FString& OutError) : Tree(InTree), Values(OutError) {}

		UBTNode* Make(const FNodeFile& File)
		{
			UBTNode* Node = NewObject<UBTNode>(&Tree, File.Class);
			Sources.emplace(Node, &File);
			if (!File.NodeName.IsEmpty())
			{
				Node->NodeName = File.NodeName;
			}
			if (File.Properties && !ReadProperties(*Node, Values.Read(*File.Properties, File.Field + ".Properties")))
			{
				return nullptr;
			}
			for (const FNodeFile& ServiceFile : File.Services)
			{
				UBTNode* Service = Make(ServiceFile);
				if (!Service)
				{
					return nullptr;
				}
				if (UBTCompositeNode* Composite = Cast<UBTCompositeNode>(Node))
				{
					Composite->AddService(static_cast<UBTService*>(Service));
				}
				else
				{
					static_cast<UBTTaskNode*>(Node)->AddService(static_cast<UBTService*>(Service));
				}
			}
			for (const FNodeFile& ChildFile : File.Children)
			{
				UBTNode* Child = Make(ChildFile);
				if (!Child)
				{
					return nullptr;
				}
				UBTCompositeNode* Composite = static_cast<UBTCompositeNode*>(Node);
				const int32 ChildIndex = Composite->AddChild(Child);
				for (const FNodeFile& DecoratorFile : ChildFile.Decorators)
				{
					UBTNode* Decorator = Make(DecoratorFile);
					if (!Decorator)
					{
						return nullptr;
					}
					Composite->AddChildDecorator(ChildIndex, static_cast<UBTDecorator*>(Decorator));
				}
			}
			return Node;
		}

		/** Runs the tree's own checks; the first problem fails at its node, or at the node's property or children. */
		bool Validate()
		{
			TArray<FBehaviorTreeAssetError> Errors;
			if (Tree.Validate(Errors))
			{
				return true;
			}
			const FBehaviorTreeAssetError& First = Errors[0];
			const auto Source = Sources.find(First.Node);
			check(Source != Sources.end());
			const FNodeFile& File = *Source->second;
			const FJsonValue* At = File.Json;
			FString Field = File.Field;
			if (First.Property == FName(TEXT("Children")) && File.ChildrenJson)
			{
				At = File.ChildrenJson;
				Field += ".Children";
			}
			else if (const FJsonValue* Written = File.Properties && !First.Property.IsNone() ? FindProperty(*File.Properties, First.Property) : nullptr)
			{
				At = Written;
				Field += ".Properties." + First.Property.ToString();
			}
			return Values.Read(*At, Field).Fail(First.Message);
		}

	private:
		/** The value written for a property, found by name as properties are. */
		static const FJsonValue* FindProperty(const FJsonValue& Properties, FName Property)
		{
			for (const FJsonMember& Member : Properties.GetMembers())
			{
				if (FName(std::string_view(Member.Key)) == Property)
				{
					return &Member.Value;
				}
			}
			return nullptr;
		}

		/** Property values, with key selectors written as the key's name; keys resolve when the tree is checked. */
		bool ReadProperties(UBTNode& Node, const FContentValue& Value) const
		{
			FContentObject Object;
			const FPropertyValueReader Reader;
			const UScriptStruct* SelectorStruct = FBlackboardKeySelector::StaticStruct();
			return Value.ReadObject(Object, "an object of property values") && Object.ForEachMember([&](const FJsonMember& Member, const FContentValue& MemberValue)
			{
				const FProperty* Property = Member.Key.empty() ? nullptr : Node.GetClass()->FindPropertyByName(FName(std::string_view(Member.Key)));
				if (!Property)
				{
					return Object.FailAtKey(Member, "unknown property " + FContentError::Quote(Member.Key) + " of class " + Node.GetClass()->GetName());
				}
				const FContentValue PropertyValue = MemberValue.WithField(Value.GetField() + "." + Property->GetName());
				void* ValuePtr = Property->ContainerPtrToValuePtr(&Node);
				if (Property->GetKind() == EPropertyKind::Struct && static_cast<const FStructProperty*>(Property)->Struct == SelectorStruct)
				{
					if (!PropertyValue.GetJson().IsString())
					{
						return PropertyValue.FailKind("a blackboard key name");
					}
					return PropertyValue.Read(static_cast<FBlackboardKeySelector*>(ValuePtr)->SelectedKeyName);
				}
				return Reader.ReadValue(Property, ValuePtr, PropertyValue);
			});
		}

		UBehaviorTree& Tree;
		const FContentReader Values;
		/** The file's node for each node made, for messages. */
		std::map<const UObject*, const FNodeFile*> Sources;
	};

	bool BuildBehaviorTree(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		UObject* Blackboard = nullptr;
		auto RootNode = std::make_shared<FNodeFile>();
		if (!Reader.ReadRoot(Root, "a BehaviorTree asset", { "Type", "BlackboardAsset", "Root" }) ||
			!Root.Optional("BlackboardAsset").NullAsLeftOut().ReadAsset(Blackboard, UBlackboardData::StaticClass()))
		{
			return false;
		}
		if (!Root.Has("Root"))
		{
			return Root.Fail("missing key \"Root\" (the composite every search starts from)");
		}
		if (!ReadNode(Root.Required("Root"), ENodeSlot::Root, *RootNode))
		{
			return false;
		}

		UBehaviorTree* Tree = Context.CreateObject<UBehaviorTree>(OutError);
		if (!Tree)
		{
			return false;
		}
		Tree->BlackboardAsset = static_cast<UBlackboardData*>(Blackboard);
		Context.Object = Tree;
		// Nodes of data classes copy their class's defaults, which the classes have once they finish.
		Context.Finish = [Tree, Document = Context.Document, RootNode](FString& OutFinishError)
		{
			FTreeBuilder Builder(*Tree, OutFinishError);
			Tree->RootNode = static_cast<UBTCompositeNode*>(Builder.Make(*RootNode));
			return Tree->RootNode && Builder.Validate();
		};
		return true;
	}

	const FAssetKindRegistration BehaviorTreeKind(TEXT("BehaviorTree"), &BuildBehaviorTree);
}
