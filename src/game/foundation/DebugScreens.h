#pragma once

#include "platform/ui/Graphic.h"

// What a tester can open in a development build.
namespace ct {

/// Shows the stack of every logged message but the warnings.
class DebugListener : public Component {
public:
    Ref<Label> outputText;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, outputText); }
    void OnStart() override;
    void OnDestroy() override { Log::RemoveListener(listener); }

private:
    int listener = 0;
};

/// Lists the run's errors. The screen is its own object.
class TestLogScreen : public Component {
public:
    Ref<Label> text;

    void Open();
    void Close() { Object().SetActive(false); }
    /// Makes the next launch count as a new day.
    void CleanLastPlayDate();
    void TestDropManyErrors();

    void Fields(FieldList& fields) override { CT_FIELDS(fields, text); }
};

/// Tries the escapes of the language files on a label.
class LineBreakTest : public Component {
public:
    Ref<Label> text;

    void Test();

    void Fields(FieldList& fields) override { CT_FIELDS(fields, text); }
};

/// Shows the sign-in state, and exports and imports the save.
class CloudSaveTestController : public Component {
public:
    Ref<SceneObject> testScreen;
    Ref<Label> statusText, authText;
    std::string testString;

    void OpenScreen() { testScreen->SetActive(true); }
    void CloseScreen() { testScreen->SetActive(false); }
    void ExportTest();
    void ImportTest();

    void Fields(FieldList& fields) override { CT_FIELDS(fields, testScreen, statusText, authText, testString); }
    void OnFrame() override;
};

}  // namespace ct
