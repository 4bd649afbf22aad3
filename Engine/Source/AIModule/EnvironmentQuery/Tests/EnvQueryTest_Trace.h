#pragma once

#include "EnvironmentQuery/EnvQueryTest.h"
#include "Engine/EngineTypes.h"
#include "EnvQueryTest_Trace.generated.h"

class UEnvQueryContext;

/** Whether a line between each item and a context is blocked: true when it is, from every location of the
 *  context. The context's actors and an actor item are ignored. Filters by default, keeping blocked lines
 *  (BoolValue true); set BoolValue false to keep items in plain view. */
UCLASS(meta = (DisplayName = "Trace"))
class AIMODULE_API UEnvQueryTest_Trace : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEnvQueryTest_Trace();

	/** The channel the line is traced on. */
	UPROPERTY(EditAnywhere, Category = Trace)
	TEnumAsByte<ECollisionChannel> TraceChannel = ECC_Visibility;

	/** Trace from the context to the item (else from the item to the context). */
	UPROPERTY(EditAnywhere, Category = Trace)
	bool TraceFromContext = true;

	/** Height added to the item's end of the line. */
	UPROPERTY(EditAnywhere, Category = Trace)
	float ItemHeightOffset = 0.f;

	/** Height added to the context's end of the line. */
	UPROPERTY(EditAnywhere, Category = Trace)
	float ContextHeightOffset = 0.f;

	/** What the line is traced to. */
	UPROPERTY(EditAnywhere, Category = Trace)
	TSubclassOf<UEnvQueryContext> Context;

	void RunTest(FEnvQueryInstance& QueryInstance) const override;
};
