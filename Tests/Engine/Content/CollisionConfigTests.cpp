// The "Collision" section of the engine configuration: channels, profiles (new and edited built-ins), query
// mappings, errors with their positions, and the project's own configuration with the pairs the game relies on.

#include "Config/CollisionConfig.h"
#include "Config/ConfigLoader.h"
#include "Engine/CollisionProfile.h"
#include "Json/JsonReader.h"
#include "Paths/ProjectPaths.h"
#include "PhysicsEngine/BodyInstance.h"

#include <gtest/gtest.h>

namespace
{
	// A collision section travels in two steps: reading turns JSON into an FCollisionSettings
	// value or an error with its position, and ApplySettings installs that value in the registry
	// behind UCollisionProfile::Get(). The tests cover a section installed by hand, sections that
	// must fail in the first step, and the project's real configuration. The registry is shared by
	// the whole process, so it is reset after each test. Two helpers query it: one gives a
	// profile's answer to a channel, the other the combined answer of two profiles.
	class CollisionConfigTest : public ::testing::Test
	{
	protected:
		// gtest runs this after a failed ASSERT as well, so a profile such as "Fist" cannot leak
		// from one test into the next.
		void TearDown() override { UCollisionProfile::Get()->ResetToDefaults(); }

		/** Reads a section written as JSON text; false with the error. */
		static bool ReadSection(const std::string& Text, FCollisionSettings& OutSettings, FString& OutError)
		{
			// The text comes from memory. The path is just the label that error messages start
			// with, which is why the expected texts name a file that is not read here.
			TJsonResult<FJsonValue> Parsed = FJsonReader::Read(Text, "Config/DefaultEngine.json");
			if (!Parsed)
			{
				// A syntax error ends here and a wrong section in the call below; both fill
				// OutError, so callers need not tell them apart.
				OutError = Parsed.GetError();
				return false;
			}
			// The parsed value is the section itself, without an enclosing "Collision" key, yet
			// the messages still begin their paths with "Collision.".
			return FCollisionConfig::Read(Parsed.GetValue(), OutSettings, OutError);
		}

		// An unknown profile gives ECR_MAX, which is no real response, so a comparison with an
		// expected Ignore cannot pass by accident.
		static ECollisionResponse Response(FName Profile, ECollisionChannel Channel)
		{
			const FCollisionResponseTemplate* Template = UCollisionProfile::Get()->FindProfile(Profile);
			return Template ? Template->ResponseToChannels.GetResponse(Channel) : ECR_MAX;
		}

		/** The pair response of two profiles: the lesser of each one's answer to the other's object type. */
		static ECollisionResponse Pair(FName A, FName B)
		{
			const FCollisionResponseTemplate* First = UCollisionProfile::Get()->FindProfile(A);
			const FCollisionResponseTemplate* Second = UCollisionProfile::Get()->FindProfile(B);
			if (!First || !Second)
			{
				return ECR_MAX;
			}
			// The enumeration rises from Ignore through Overlap to Block, so the minimum is the
			// weaker answer. If one side blocks and the other overlaps, the pair overlaps; if
			// either ignores, the pair ignores. The order of A and B makes no difference.
			return FMath::Min(First->ResponseToChannels.GetResponse(Second->ObjectType), Second->ResponseToChannels.GetResponse(First->ObjectType));
		}
	};
}

TEST_F(CollisionConfigTest, ChannelsAndProfilesAreInstalled)
{
	FCollisionSettings Settings;
	FString Error;
	// Reading fills Settings and leaves the registry alone. Channel numbers map to the engine's
	// names from 14 upwards: 14 is ECC_GameTraceChannel1, and 21 is seven further on,
	// ECC_GameTraceChannel8.
	ASSERT_TRUE(ReadSection(R"({
		"Channels": [
			{ "Channel": 14, "Name": "Hand", "Type": "Object", "DefaultResponse": "Ignore" },
			{ "Channel": 21, "Name": "Grab", "Type": "Trace" } ],
		"Profiles": [
			{ "Name": "Fist", "CollisionEnabled": "QueryOnly", "ObjectType": "Hand", "DefaultResponse": "Ignore",
			  "Responses": { "Pawn": "Overlap", "Grab": "Block" } },
			{ "Name": "BlockAll", "Responses": { "Hand": "Overlap" } } ] })", Settings, Error)) << *Error;
	UCollisionProfile* Registry = UCollisionProfile::Get();
	Registry->ApplySettings(Settings);

	EXPECT_TRUE(Registry->IsConfigured());
	EXPECT_EQ(Registry->GetChannelName(ECC_GameTraceChannel1), FName("Hand"));
	EXPECT_TRUE(Registry->IsTraceChannel(ECC_GameTraceChannel8));
	EXPECT_FALSE(Registry->IsTraceChannel(ECC_GameTraceChannel1));
	EXPECT_EQ(Registry->GetDefaultResponse(ECC_GameTraceChannel1), ECR_Ignore);
	EXPECT_EQ(Registry->GetDefaultResponse(ECC_GameTraceChannel8), ECR_Block) << "the default default is Block";

	const FCollisionResponseTemplate* Fist = Registry->FindProfile(FName("Fist"));
	ASSERT_NE(Fist, nullptr);
	EXPECT_EQ(Fist->CollisionEnabled, ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Fist->ObjectType, ECC_GameTraceChannel1);
	EXPECT_EQ(Fist->ResponseToChannels.GetResponse(ECC_Pawn), ECR_Overlap);
	// WorldStatic is not among the profile's responses, so it falls to the profile's
	// DefaultResponse.
	EXPECT_EQ(Fist->ResponseToChannels.GetResponse(ECC_WorldStatic), ECR_Ignore);
	EXPECT_EQ(Fist->ResponseToChannels.GetResponse(ECC_GameTraceChannel8), ECR_Block);
	EXPECT_EQ(Fist->ResponseToChannels.GetResponse(ECC_GameTraceChannel1), ECR_Ignore) << "project channels start at their defaults";

	// An edited built-in keeps what the edit leaves out; the other built-ins answer project channels by default.
	const FCollisionResponseTemplate* BlockAll = Registry->FindProfile(UCollisionProfile::BlockAll_ProfileName);
	ASSERT_NE(BlockAll, nullptr);
	// The edit of BlockAll lists one response and no mode, so the built-in mode must still be
	// there.
	EXPECT_EQ(BlockAll->CollisionEnabled, ECollisionEnabled::QueryAndPhysics);
	// Overlap can come from the edit alone: the Hand channel's own default is Ignore.
	EXPECT_EQ(BlockAll->ResponseToChannels.GetResponse(ECC_GameTraceChannel1), ECR_Overlap);
	EXPECT_EQ(BlockAll->ResponseToChannels.GetResponse(ECC_Visibility), ECR_Block);
	// The section does not mention the Pawn profile, so its answer to Hand is that channel's
	// default, Ignore.
	EXPECT_EQ(Response(UCollisionProfile::Pawn_ProfileName, ECC_GameTraceChannel1), ECR_Ignore);
	EXPECT_EQ(Response(UCollisionProfile::Pawn_ProfileName, ECC_Visibility), ECR_Ignore);

	// Project channels join the Blueprint query types after the engine's.
	EXPECT_EQ(Registry->ConvertToCollisionChannel(false, 6), ECC_GameTraceChannel1);
	// The flag chooses trace queries (true) or object queries (false), and the index counts from
	// 0. Two engine trace types take 0 and 1, so the first project trace channel is 2; six engine
	// object types take 0 to 5, so Hand is 6 above.
	EXPECT_EQ(Registry->ConvertToCollisionChannel(true, 2), ECC_GameTraceChannel8);
	EXPECT_EQ(Registry->ConvertToTraceType(ECC_Visibility), TraceTypeQuery1);
	// Enumerators count from 1 and indices from 0, so ObjectTypeQuery4 is index 3 among the object
	// types.
	EXPECT_EQ(Registry->ConvertToObjectType(ECC_PhysicsBody), ObjectTypeQuery4);

	// A primitive resolves its profile when read, so a constructor may name it before the configuration exists.
	FBodyInstance Body;
	// Puts the registry back to its unconfigured state, so that "Fist" is unknown at the moment
	// the body takes the name.
	Registry->ResetToDefaults();
	// An unconfigured registry accepts a name it does not know yet. The last check of this test
	// shows the opposite answer once the settings are applied.
	ASSERT_TRUE(Body.SetCollisionProfileName(FName("Fist")));
	// Made while the profile is still unresolved. The body has to remember this edit and lay it
	// over the profile later.
	Body.SetResponseToChannel(ECC_Camera, ECR_Block);
	Registry->ApplySettings(Settings);
	// The first read after the settings are applied; the object type is Hand, so the name has now
	// been resolved.
	EXPECT_EQ(Body.GetObjectType(), ECC_GameTraceChannel1);
	EXPECT_EQ(Body.GetResponseToChannel(ECC_Pawn), ECR_Overlap);
	// The profile alone would give Ignore here through its DefaultResponse, so Block proves that
	// the edit won.
	EXPECT_EQ(Body.GetResponseToChannel(ECC_Camera), ECR_Block) << "edits after the profile survive its resolution";
	EXPECT_EQ(Body.GetCollisionProfileName(), UCollisionProfile::CustomCollisionProfileName);
	EXPECT_FALSE(Body.SetCollisionProfileName(FName("Nothing"))) << "a configured registry rejects unknown names";
}

TEST_F(CollisionConfigTest, BadSectionsGiveTheirPosition)
{
	struct FCase
	{
		const char* Name;
		const char* Section;
		const char* Expected;
	};
	// Columns count from 1. In "ChannelTwice" the second 14 stands at column 79, so the repeat is
	// reported and not the first use. Messages name a profile by name, as in
	// Collision.Profiles.Mine, but by index when the name itself is at fault. "Mine" is new and
	// must give a mode and an object type, while an entry for the built-in "Pawn" may be partial,
	// so those rows fail at their one bad value. "QueryKind" fails because WorldStatic is an
	// object channel listed among trace queries.
	const FCase Cases[] = {
		{ "Key", R"({ "Channel": [] })", "Config/DefaultEngine.json:1:3: unknown key \"Channel\" in the collision configuration" },
		{ "ChannelNumber", R"({ "Channels": [ { "Channel": 12, "Name": "A", "Type": "Trace" } ] })", "Config/DefaultEngine.json:1:30: Collision.Channels[0].Channel: expected a project channel number from 14 to 31" },
		{ "ChannelTwice", R"({ "Channels": [ { "Channel": 14, "Name": "A", "Type": "Trace" }, { "Channel": 14, "Name": "B", "Type": "Trace" } ] })", "Config/DefaultEngine.json:1:79: Collision.Channels[1].Channel: channel 14 is defined twice" },
		{ "ChannelName", R"({ "Channels": [ { "Channel": 14, "Name": "Pawn", "Type": "Trace" } ] })", "Config/DefaultEngine.json:1:42: Collision.Channels[0].Name: the channel name \"Pawn\" is taken" },
		{ "ChannelNone", R"({ "Channels": [ { "Channel": 14, "Name": "None", "Type": "Trace" } ] })", "Config/DefaultEngine.json:1:42: Collision.Channels[0].Name: expected a name of letters, digits, '_' and '-' (not \"None\")" },
		{ "ChannelType", R"({ "Channels": [ { "Channel": 14, "Name": "A", "Type": "Both" } ] })", "Config/DefaultEngine.json:1:55: Collision.Channels[0].Type: expected \"Object\" or \"Trace\"" },
		{ "ChannelMissing", R"({ "Channels": [ { "Channel": 14 } ] })", "Config/DefaultEngine.json:1:17: Collision.Channels[0]: a channel needs \"Channel\", \"Name\" and \"Type\"" },
		{ "Response", R"({ "Channels": [ { "Channel": 14, "Name": "A", "Type": "Trace", "DefaultResponse": "Stop" } ] })", "Config/DefaultEngine.json:1:83: Collision.Channels[0].DefaultResponse: expected a response (Ignore, Overlap or Block)" },
		{ "NewProfileIncomplete", R"({ "Profiles": [ { "Name": "Mine" } ] })", "Config/DefaultEngine.json:1:17: Collision.Profiles.Mine: a new profile needs \"CollisionEnabled\" and \"ObjectType\"" },
		{ "ProfileMode", R"({ "Profiles": [ { "Name": "Pawn", "CollisionEnabled": "Always" } ] })", "Config/DefaultEngine.json:1:55: Collision.Profiles.Pawn.CollisionEnabled: expected a collision mode" },
		{ "ProfileObjectType", R"({ "Profiles": [ { "Name": "Pawn", "ObjectType": "Nothing" } ] })", "Config/DefaultEngine.json:1:49: Collision.Profiles.Pawn.ObjectType: unknown channel \"Nothing\"" },
		{ "ProfileChannel", R"({ "Profiles": [ { "Name": "Pawn", "Responses": { "Nothing": "Block" } } ] })", "Config/DefaultEngine.json:1:50: unknown channel \"Nothing\" in Collision.Profiles.Pawn.Responses" },
		{ "ProfileTwice", R"({ "Profiles": [ { "Name": "Pawn" }, { "Name": "Pawn" } ] })", "Config/DefaultEngine.json:1:47: Collision.Profiles[1].Name: the profile \"Pawn\" is defined twice" },
		{ "ProfileCustom", R"({ "Profiles": [ { "Name": "Custom" } ] })", "Config/DefaultEngine.json:1:27: Collision.Profiles[0].Name: expected a profile name" },
		{ "QueryKind", R"({ "TraceTypeQueries": [ "WorldStatic" ] })", "Config/DefaultEngine.json:1:25: Collision.TraceTypeQueries[0]: expected a trace channel" },
	};
	for (const FCase& Case : Cases)
	{
		// Declared inside the loop, so neither settings nor an error text carry over from the
		// previous row.
		FCollisionSettings Settings;
		FString Error;
		EXPECT_FALSE(ReadSection(Case.Section, Settings, Error)) << Case.Name;
		// Expected is a prefix: a message may go on, for example with a list of allowed values,
		// without failing the row. Case must match.
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Name << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
	}
}

TEST_F(CollisionConfigTest, TheProjectConfigurationDefinesWhatTheGameUses)
{
	FProjectPaths Paths;
	FString Error;
	// CM_PROJECT_DIR is a macro set outside this code. Opening the project comes first because the
	// loader finds the configuration through Paths.
	ASSERT_TRUE(FProjectPaths::Open(CM_PROJECT_DIR, Paths, Error)) << *Error;
	// No settings are handed back: the load itself installs them in the registry, and the checks
	// below ask the registry.
	ASSERT_TRUE(FConfigLoader::LoadEngineConfig(Paths, Error)) << *Error;

	// Project profiles and built-in ones together. Each must be found by name; how they answer
	// each other is checked by the pair table.
	const TCHAR* const Profiles[] = {
		TEXT("Player"), TEXT("GrabRangeOverlap"), TEXT("RevolverHolder"), TEXT("GrabOverlap"), TEXT("PlayerOpenHand"), TEXT("PlayerClosedHand"),
		TEXT("Pickupable"), TEXT("PickupableOnHand"), TEXT("GrabPoint"), TEXT("Enemy"), TEXT("EnemyPunch"), TEXT("CharacterMesh"), TEXT("Ragdoll"),
		TEXT("SlowMotion"), TEXT("Destructible"), TEXT("OverlapAll"), TEXT("OverlapAllDynamic"), TEXT("NoCollision"),
	};
	for (const TCHAR* Profile : Profiles)
	{
		EXPECT_NE(UCollisionProfile::Get()->FindProfile(FName(Profile)), nullptr) << Profile;
	}
	// These names exist in this test alone and tie a purpose to a fixed channel. If the
	// configuration moves a channel to another number, the constant here must move with it;
	// GameTraceChannel8 is number 21 there.
	const ECollisionChannel GrabTrace = ECC_GameTraceChannel8;
	const ECollisionChannel EnemySight = ECC_GameTraceChannel11;
	const ECollisionChannel TargetSearch = ECC_GameTraceChannel12;
	const ECollisionChannel TeleportArc = ECC_GameTraceChannel14;
	for (const ECollisionChannel Channel : { GrabTrace, EnemySight, TargetSearch, TeleportArc })
	{
		EXPECT_TRUE(UCollisionProfile::Get()->IsTraceChannel(Channel)) << int32(Channel);
	}

	struct FPairCase
	{
		const TCHAR* A;
		const TCHAR* B;
		ECollisionResponse Expected;
	};
	// Each pair is listed in one order, since Pair is symmetric. The two hand profiles differ on
	// purpose: the closed hand overlaps an enemy, the open one ignores it. "Bullet" and "BlockAll"
	// are missing from the name list above, but a missing profile would still fail its rows here,
	// because Pair then gives ECR_MAX.
	const FPairCase Pairs[] = {
		{ TEXT("PlayerClosedHand"), TEXT("Enemy"), ECR_Overlap },
		{ TEXT("PlayerOpenHand"), TEXT("Enemy"), ECR_Ignore },
		{ TEXT("PlayerClosedHand"), TEXT("PickupableOnHand"), ECR_Ignore },
		{ TEXT("GrabOverlap"), TEXT("GrabPoint"), ECR_Overlap },
		{ TEXT("GrabOverlap"), TEXT("Pickupable"), ECR_Overlap },
		{ TEXT("GrabPoint"), TEXT("Pickupable"), ECR_Ignore },
		{ TEXT("RevolverHolder"), TEXT("PickupableOnHand"), ECR_Overlap },
		{ TEXT("RevolverHolder"), TEXT("Pickupable"), ECR_Overlap },
		{ TEXT("EnemyPunch"), TEXT("Player"), ECR_Overlap },
		{ TEXT("Enemy"), TEXT("Player"), ECR_Overlap },
		{ TEXT("Enemy"), TEXT("Enemy"), ECR_Block },
		{ TEXT("SlowMotion"), TEXT("Bullet"), ECR_Overlap },
		{ TEXT("SlowMotion"), TEXT("Enemy"), ECR_Overlap },
		{ TEXT("SlowMotion"), TEXT("Player"), ECR_Ignore },
		{ TEXT("Bullet"), TEXT("Enemy"), ECR_Block },
		{ TEXT("Bullet"), TEXT("Player"), ECR_Block },
		{ TEXT("PickupableOnHand"), TEXT("Enemy"), ECR_Block },
		{ TEXT("PickupableOnHand"), TEXT("Player"), ECR_Ignore },
		{ TEXT("Pickupable"), TEXT("BlockAll"), ECR_Block },
	};
	for (const FPairCase& Case : Pairs)
	{
		EXPECT_EQ(Pair(FName(Case.A), FName(Case.B)), Case.Expected) << Case.A << " / " << Case.B;
	}

	// A trace has no profile that could answer back, so one profile's response to the trace
	// channel decides, without the minimum used for pairs.
	struct FTraceCase
	{
		const TCHAR* Profile;
		ECollisionChannel Channel;
		ECollisionResponse Expected;
	};
	// Rows for one channel belong together. On EnemySight, Player and BlockAll block while Enemy
	// ignores, so a sight trace passes through other enemies and stops at the player or at a
	// blocking wall. On TargetSearch it is the reverse for BlockAll, which is ignored, while Enemy
	// is reported as an overlap.
	const FTraceCase Traces[] = {
		{ TEXT("Pickupable"), GrabTrace, ECR_Block },
		{ TEXT("Player"), GrabTrace, ECR_Ignore },
		{ TEXT("BlockAll"), GrabTrace, ECR_Block },
		{ TEXT("Player"), EnemySight, ECR_Block },
		{ TEXT("Enemy"), EnemySight, ECR_Ignore },
		{ TEXT("BlockAll"), EnemySight, ECR_Block },
		{ TEXT("Enemy"), TargetSearch, ECR_Overlap },
		{ TEXT("BlockAll"), TargetSearch, ECR_Ignore },
		{ TEXT("BlockAll"), TeleportArc, ECR_Block },
		{ TEXT("Player"), TeleportArc, ECR_Ignore },
		{ TEXT("OverlapAllDynamic"), TeleportArc, ECR_Overlap },
	};
	for (const FTraceCase& Case : Traces)
	{
		// The cast prints the channel as its number, so a failure on GrabTrace reads "on 21", the
		// number used in the configuration.
		EXPECT_EQ(Response(FName(Case.Profile), Case.Channel), Case.Expected) << Case.Profile << " on " << int32(Case.Channel);
	}
}
