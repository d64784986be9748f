// A parameter list with one parameter of each kind.
#pragma once

enum SampleParameter : unsigned long
{
    kGain,
    kFrequency,
    kSwitch,
    kSecondGain,
    kAction,
    kSignal,
    kGraph,
    kMeter
};

constexpr char kSampleParameters[] = R"(<Parameter_List>
  <Parameter Name="Gain">
    <Scale><Minimum>-6</Minimum><Maximum>6</Maximum><Resolution>0.1</Resolution><ScaleType>linear</ScaleType></Scale>
    <InitialValue Type="Double">0</InitialValue><ResetValue Type="RealWorld">-3</ResetValue>
    <Label>Gain</Label><Units>dB</Units><DisplayFunction>DisplayFloat1</DisplayFunction>
  </Parameter>
  <Parameter Name="Frequency">
    <Scale><Minimum>16</Minimum><Maximum>22000</Maximum><Resolution>1</Resolution><ScaleType>logarithmic</ScaleType></Scale>
    <InitialValue Type="State">63</InitialValue><DisplayFunction>DisplayFloat0</DisplayFunction>
  </Parameter>
  <Parameter Name="Switch">
    <Scale><Minimum>0</Minimum><Maximum>1</Maximum><Resolution>2</Resolution><ScaleType>toggle</ScaleType></Scale>
    <InitialValue Type="State">2</InitialValue><DisplayFunction>DisplayState</DisplayFunction>
  </Parameter>
  <Parameter Name="SecondGain" Parent="Gain"><InitialValue Type="RealWorld">1.5</InitialValue></Parameter>
  <Parameter Name="Action" Parent="Switch"><Flags><DontSaveToPreset/></Flags></Parameter>
  <Parameter Name="Signal"><DisplayFunction>DisplayIgnore</DisplayFunction><Flags><NotSavable/></Flags></Parameter>
  <Parameter Name="Graph" Parent="Frequency">
    <Flags><NotSavable/><DontSaveToPreset/></Flags><DrawClass Type="DrawLineStrip" Points="5"/>
  </Parameter>
  <Parameter Name="Meter">
    <Scale><Minimum>-30</Minimum><Maximum>0</Maximum><Resolution>0.1</Resolution><ScaleType>linear</ScaleType></Scale>
    <DisplayFunction>DisplayVuHold</DisplayFunction><Flags><NotSavable/></Flags>
    <ExtensionClass Type="MeterWithClip">
      <Description Orientation="TopRight" MeterType="Input"/>
      <Dsp><ReadResetVal Type="Native">-2</ReadResetVal><ReadResetVal Type="DSP">0.5</ReadResetVal></Dsp>
      <Clip ClipLevel="0.9"/>
    </ExtensionClass>
  </Parameter>
</Parameter_List>)";
