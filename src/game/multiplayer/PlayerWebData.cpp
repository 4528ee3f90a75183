/*
 * Packs a player's car and character into one text and reads it back. One Fill takes the values
 * from the live objects, Serialize writes them, and the other Fill parses a text. Writer and
 * Reader both go through Describe, so the order of the items is set in one place, and the state,
 * which comes first, decides what follows the car's position and rotation.
 */
#include "game/multiplayer/PlayerWebData.h"

#include "game/character/CharacterComponents.h"
#include "game/character/CharacterMovementController.h"
#include "game/character/CharacterSport.h"
#include "game/foundation/Tools.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarSmoke.h"
#include "platform/physics/RigidBody.h"

namespace ct {
namespace {

constexpr float kBrakeLightInput = 0.1f;

/// The one description of the text, which both of the classes below follow.
template <class Data, class Format>
void Describe(Data& data, Format& text) {
    // Any change here alters writing and reading alike, so both ends need the same list. Counting
    // the state, driving takes 17 items, walking 8 and the remaining case 5. The second argument
    // is the number of digits for Writer; Reader accepts and ignores it.
    text(data.carPos), text(data.carRot);
    if (data.state == PlayerState::Driving) {
        text(data.carVel), text(data.frontAngVel, 1), text(data.rearAngVel, 1), text(data.steerAngle, 0);
        text(data.blinking), text(data.braking), text(data.gasInput, 1), text(data.engineRpmRatio, 2);
        text(data.frontLongSlip, 0), text(data.frontLatSlip, 0), text(data.rearLongSlip, 0), text(data.rearLatSlip, 0);
        text(data.gear), text(data.surfaceTypes);
    } else if (data.state == PlayerState::Walking) {
        text(data.charPos), text(data.charAngle, 1), text(data.charHeadX, 1), text(data.charHeadY, 1),
            text(data.charAnimSpeed, 2);
    } else {
        text(data.charPos), text(data.musclePumpingRatio, 1);
    }
}

struct Writer {
    void Add(const std::string& item) { stringBuilder.append(item).push_back('|'); }
    void operator()(Vec3 vector) { Add(Tools::SerializeVector3(vector)); }
    void operator()(Quat rotation) { Add(Tools::SerializeQuaternion(rotation)); }
    void operator()(float value, int digits) { Add(Tools::RoundFloat(value, digits)); }
    // The bools come here too: they promote to int and go out as 1 or 0, which is what Reader
    // compares with.
    void operator()(int value) { Add(std::to_string(value)); }
    void operator()(const std::array<int, 4>& ids) { Add(Format("{};{};{};{}", ids[0], ids[1], ids[2], ids[3])); }

    std::string stringBuilder;
};

struct Reader {
    // Running out of items clears sound and yields empty text, so Describe can run to its end on a
    // short text without checks of its own.
    std::string_view Next() { return next < items.size() ? items[next++] : (sound = false, ""); }

    float Number(std::string_view text) {
        // Text that is no number becomes infinity and fails the limit below. A NaN fails as well,
        // since comparing it gives false. Nothing sets sound back to true, so one bad number
        // spoils the whole text.
        const float value = Tools::ParseFloat(text).value_or(kInfinity);
        sound &= std::abs(value) <= PlayerWebData::kLargestValue;
        return value;
    }

    int Integer(std::string_view text) {
        sound &= Tools::ParseInt(text).has_value();
        return Tools::ParseInt(text).value_or(0);
    }

    // Checks the parts one by one but returns the item whole for deserializing: 1.5%0%-3 has three
    // numbers checked and is then read as one vector.
    std::string_view NextNumbers() {
        const std::string_view item = Next();
        for (const std::string_view part : Tools::Split(item, '%')) Number(part);
        return item;
    }

    void operator()(Vec3& vector) { vector = Tools::DeserializeVector3(NextNumbers()); }
    // Components that have been through text may no longer form a unit quaternion, hence the
    // normalizing.
    void operator()(Quat& rotation) { rotation = glm::normalize(Tools::DeserializeQuaternion(NextNumbers())); }
    void operator()(float& value, int) { value = Number(Next()); }
    void operator()(bool& flag) { flag = Next() == "1"; }
    void operator()(int& value) { value = Integer(Next()); }

    void operator()(std::array<int, 4>& ids) {
        std::vector<std::string_view> parts = Tools::Split(Next(), ';');
        // Makes the list exactly four long, cutting or padding it, so that transform cannot write
        // past the end of ids.
        parts.resize(ids.size());
        std::ranges::transform(parts, ids.begin(), [this](std::string_view part) { return Integer(part); });
    }

    std::vector<std::string_view> items;
    size_t next = 0;
    bool sound = true;
};

}  // namespace

void PlayerWebData::Fields(FieldList& fields) {
    CT_FIELDS(fields, state, carPos, carRot, carVel, frontAngVel, rearAngVel, steerAngle, blinking, braking, gasInput,
              engineRpmRatio, frontLongSlip, frontLatSlip, rearLongSlip, rearLatSlip, gear, surfaceTypes, charPos,
              charAngle, charHeadX, charHeadY, charAnimSpeed, musclePumpingRatio);
}

void PlayerWebData::Fill(const CarComponents& car, Ref<CharacterComponents> character, PlayerState playerState) {
    const CarController& controller = *car.carController();
    const WheelSlips wheels = WheelSlips::Of(controller);
    // The first two wheels are the front pair and the last two the rear: {10, 12, 20, 22} gives 11
    // and 21. Only these means are kept, apart from the surfaces, which stay separate for each
    // wheel.
    const auto means = [](const std::array<float, 4>& values) {
        return std::pair((values[0] + values[1]) * 0.5f, (values[2] + values[3]) * 0.5f);
    };
    state = playerState;
    carPos = car.Position();
    carRot = car.Rotation();
    carVel = car.rb()->Velocity();
    std::tie(frontAngVel, rearAngVel) = means(wheels.angVelocities);
    std::tie(frontLongSlip, rearLongSlip) = means(wheels.longSlips);
    std::tie(frontLatSlip, rearLatSlip) = means(wheels.latSlips);
    steerAngle = controller.steerAngle;
    blinking = car.carBody()->blink;
    braking = controller.brakeInput > kBrakeLightInput;
    gasInput = controller.gasInput;
    engineRpmRatio = controller.engineRpmRatio();
    gear = controller.gear;
    surfaceTypes = wheels.surfaceTypes;
    // Without a character, its fields keep what an earlier fill left in them.
    if (!character) return;
    charPos = character->Position();
    charAngle = character->Object().EulerAngles().y;
    charHeadX = character->charMoveController()->headX;
    charHeadY = character->charMoveController()->headY;
    charAnimSpeed = character->charMoveController()->moveVectorMag;
    musclePumpingRatio = character->characterSport()->pressingRatio;
}

std::string PlayerWebData::Serialize() const {
    Writer writer;
    writer(static_cast<int>(state));
    Describe(*this, writer);
    // The walking text alone loses its final separator. Reader takes either form, as it never asks
    // for items beyond those in Describe.
    if (state == PlayerState::Walking) writer.stringBuilder.pop_back();
    // Returning a member would copy it, so the move is spelled out.
    return std::move(writer.stringBuilder);
}

bool PlayerWebData::Fill(std::string_view text) {
    Reader reader{Tools::Split(text, '|')};
    // Starts from the present values, so fields that this state does not carry survive the
    // assignment at the end. The state must be known before Describe runs, because Describe
    // branches on it.
    PlayerWebData read = *this;
    const std::string_view stateItem = reader.Next();
    read.state = stateItem == "0"   ? PlayerState::Driving
                 : stateItem == "1" ? PlayerState::Walking
                                    : PlayerState::MuscleTraining;
    Describe(read, reader);
    if (reader.sound) *this = read;
    return reader.sound;
}

void PlayerWebData::ResetCarValues() {
    // Texts for a player who is not driving carry none of these, so they would otherwise stay as
    // last driven: a car left while braking would go on braking.
    frontAngVel = rearAngVel = steerAngle = gasInput = engineRpmRatio = 0;
    frontLongSlip = frontLatSlip = rearLongSlip = rearLatSlip = 0;
    blinking = braking = false;
}

}  // namespace ct
