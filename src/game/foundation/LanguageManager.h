#pragma once

#include "game/foundation/Delegates.h"
#include "game/foundation/FoundationLines.h"
#include "platform/ui/Graphic.h"

namespace ct {

struct LanguageInfo {
    std::string languageName;
    std::string textFile;  ///< An asset with one text a line.
    Sprite flag;

    void Fields(FieldList& fields) { CT_FIELDS(fields, languageName, textFile, flag); }
};

struct LanguageResources {
    static const LanguageResources& Shared();

    std::vector<LanguageInfo> languages;

    void Fields(FieldList& fields) { CT_FIELDS(fields, languages); }
};

/// The texts of the chosen language, by line.
class LanguageManager {
public:
    static inline DelegateNoArgument OnNeedToUpdateLanguageTexts;
    static inline int loadedLanguageId = 0;

    /// Empty, and logged, for a line that the file does not have.
    static const std::string& GetString(Line lineId);
    /// With {0}, {1} and so on filled in.
    template <class... Arguments>
    static std::string GetString(Line lineId, const Arguments&... arguments) {
        return Format(GetString(lineId), arguments...);
    }
    static void LoadLanguage();
    static void OnLanguageChanged();
    /// Turns \n, \t, \u00e9 and the like into what they stand for.
    static std::string Unescape(std::string_view text);

private:
    static inline std::vector<std::string> loadedLanguageLines;
    static inline bool languageLoaded = false;
    static inline bool subscribed = false;
};

/// Keeps a label showing one line, in whatever language is chosen.
class MultiLanguageText : public Component {
public:
    Ref<Label> text;
    int lineIndex = -1;  ///< Counted from 1, as a text editor does; -1 for none.
    bool hasLineBreak = false;

    /// Ties `label` to a line, or to another one.
    static void Bind(Label& label, Line line);
    void UpdateText();

    void Fields(FieldList& fields) override { CT_FIELDS(fields, text, lineIndex, hasLineBreak); }
    void OnEnable() override;
    void OnStart() override;

private:
    void OnNeedToUpdateText();

    int lastLoadedLanguageId = 0;
    bool everLoadedText = false;
};

}  // namespace ct
